// The supplementary and CAMEO modules over supplementary tables: keys in
// their indexes, the opening, values stored into slots, tags.

#include <gtest/gtest.h>

#include "EnrichmentTestSupport.h"
#include "QV_XMLParser/XmlNameTables.h"

namespace QV {
namespace {

class SupplementaryModulesTest : public EnrichTesting::EnrichmentFixture {
 protected:
  SupplementaryModulesTest() {
    // Locality key: postal code and the locality text whole; street key:
    // postal code, the locality's first and last byte, the street whole.
    w.sizeLists[0] = "5;5;0;20;20;0";
    w.sizeLists[1] = "5;5;20;20;0;0";
  }
  void German(const char16_t* houseNumber) {
    result.Clear();
    b.PostalCode(1, {{2, u"10115"}});
    b.Locality(1, {{0, u"BERLIN"}, {2, u"BERLIN"}});
    const std::uint64_t s = b.Street(1, {{2, u"HAUPTSTRASSE"}});
    if (houseNumber != nullptr) b.StreetPart(s, {{0, houseNumber}});
  }
  // Runs the module of `code` for the result; returns its value.
  std::int32_t Run(const char* code, std::int32_t country, const char* file) {
    w.country = static_cast<std::uint16_t>(country);
    const GeoDatabaseFile& table = Open(w, file);
    const TableAccess access = Access(table);
    Prepare(country);
    EnrichmentModule m(*FindModuleRow(code), region.get(), access, context, country, country);
    return m.Lookup(result, input, result);
  }

  Testing::SupplementaryFileWriter w;
};

TEST_F(SupplementaryModulesTest, GermanCodesByLocalityAndStreet) {
  struct Case {
    const char16_t* houseNumber;
    const char16_t* streetCode;
  };
  const Case cases[] = {{u"4711", u"BBB"}, {u"12", u"AAA"}, {nullptr, u""}};
  int n = 0;
  for (const Case& c : cases) {
    German(c.houseNumber);
    w = Testing::SupplementaryFileWriter();
    w.sizeLists[0] = "5;5;0;20;20;0";
    w.sizeLists[1] = "5;5;20;20;0;0";
    // The locality key with the street is missing: the key without it.
    w.AddTable(0, {"10115BERLIN"}, {"11000000;11000000"}, 5);
    w.AddTable(2, {"10115BNHAUPTSTRASSE"}, {"123;0@AAA|5@BBB"}, 5);
    const std::string name = "DEU5E1_" + std::to_string(n++) + ".MD";
    EXPECT_EQ(Run("EDE", Country::kDEU, name.c_str()), 0);
    EXPECT_EQ(Tag(kSupplementaryDeStatus), "EDE1");
    EXPECT_EQ(Slot(0x1000, 0), u"11000000");  // LOCALITY_ID
    EXPECT_EQ(Slot(0x1000, 3), u"11000000");  // AGS
    EXPECT_EQ(Slot(0x1000, 1), u"123");       // STREET_ID
    EXPECT_EQ(Slot(0x1000, 2), c.streetCode);
  }
}

TEST_F(SupplementaryModulesTest, OpeningOfEveryLookup) {
  German(u"5");
  w.AddTable(0, {"10115BERLIN"}, {"   "}, 5);
  // A blank value: found, nothing stored, tag 0.
  EXPECT_EQ(Run("EDE", Country::kDEU, "DEU5E1.MD"), 0);
  EXPECT_EQ(Tag(kSupplementaryDeStatus), "EDE0");
  EXPECT_EQ(Slot(0x1000, 0), u"<none>");
  // A table of another country (the file stays German): 10, with RS's tag
  // 0 written first.
  EXPECT_EQ(Run("ERS", Country::kSRB, "AUT5E1.MD"), 10);
  EXPECT_EQ(Tag(kSupplementaryRsStatus), "ERS0");
  // A result that no processor wrote is not looked up.
  parameters.Process.Mode = ValueCode(NameValue(kModeNamesList, "COUNTRYRECOGNITION"));
  context.NotifyClear();
  German(u"5");
  result.resultTexts[kSupplementaryDeStatus].AssignLatin1("EDEX", 4);
  EXPECT_EQ(Run("EDE", Country::kDEU, "DEU5E1_B.MD"), 0);
  EXPECT_EQ(Tag(kSupplementaryDeStatus), "EDE0");
  EXPECT_EQ(result.GetEnrichmentCount(), 0u);
}

TEST_F(SupplementaryModulesTest, FrenchCodesOfLocalityAndStreet) {
  German(u"4");
  w.AddTable(0, {"10115BERLIN"}, {"75108"}, 5);
  // The French street key's street part starts with "#".
  w.AddTable(2, {"10115BN#HAUPTSTRASSE"}, {"#@111|1+99@222"}, 5);
  EXPECT_EQ(Run("EFR", Country::kFRA, "FRA5E1.MD"), 0);
  EXPECT_EQ(Tag(kSupplementaryFrStatus), "EFR1");
  EXPECT_EQ(Slot(0x10000, 0), u"75108");
  EXPECT_EQ(Slot(0x10000, 1), u"222");
}

TEST_F(SupplementaryModulesTest, BelgianChoiceUpToTheSectionSign) {
  German(u"4");
  w.AddTable(0, {"10115BNHAUPTSTRASSE"}, {"1-9;2+10@21004\u00A7X@Y"}, 5);
  EXPECT_EQ(Run("EBE", Country::kBEL, "BEL5E1.MD"), 0);
  EXPECT_EQ(Tag(kSupplementaryBeStatus), "EBE1");
  EXPECT_EQ(Slot(0x40000, 0), u"21004");
}

TEST_F(SupplementaryModulesTest, CameoByPostalCodeWithDescriptions) {
  result.Clear();
  b.PostalCode(1, {{2, u"12-345 A"}});
  b.Street(1, {{2, u"MAIN ST"}});
  w.AddTable(0, {"12345A"}, {"#@1;2;3;4"}, 5);
  w.AddTable(5, {"CAT1#EN", "GRP2#EN", "INTL3#EN"}, {"Cat one", "Group two", "Intl three"}, 5);
  EXPECT_EQ(Run("ECO", Country::kGBR, "GBR5CA.MD"), 0);
  EXPECT_EQ(Tag(kCameoStatus), "ECO1");
  const char16_t* expected[] = {u"1", u"2", u"3", u"4", u"Cat one", u"Group two", u"Intl three"};
  for (std::uint64_t k = 0; k < 7; ++k) EXPECT_EQ(Slot(0x10000000, k), expected[k]) << k;
  // An I result is not looked up unless the table asks for all statuses.
  result.enrichments.Clear();
  std::memcpy(result.shortStatus, "I1", 3);
  EXPECT_EQ(Run("ECO", Country::kGBR, "GBR5CA_B.MD"), 0);
  EXPECT_EQ(Tag(kCameoStatus), "ECOI");
  w.cameoAllStatuses = 1;
  w.geo = Testing::GeoFileWriter();
  w.AddTable(0, {"12345A"}, {"#@1;2;3;4"}, 5);
  EXPECT_EQ(Run("ECO", Country::kGBR, "GBR5CA_C.MD"), 0);
  EXPECT_EQ(Tag(kCameoStatus), "ECO1");
}

TEST_F(SupplementaryModulesTest, BritishSubTablesAndStatus) {
  result.Clear();
  b.PostalCode(1, {{2, u"AB1"}});
  const std::uint64_t s = b.Street(1, {{2, u"HIGH STREET"}});
  b.StreetPart(s, {{0, u"7"}});
  // Postal code, the street whole (11 characters) and its sum's last 4
  // digits.
  const std::string key = "AB1HIGH STREET4856";
  w.AddTable(0, {key}, {"#|||||1-9|SUFFIX1#|||||2+8|SUFFIX2"}, 5);
  w.AddTable(3, {key}, {"#|||||ADDRESSKEY"}, 5);
  w.AddTable(4, {key}, {"#|||||UPRN\u00A7ORGKEY"}, 5);
  EXPECT_EQ(Run("EGB", Country::kGBR, "GBR5E1.MD"), 0);
  EXPECT_EQ(Tag(kSupplementaryGbStatus), "EGB1");
  const char16_t* expected[] = {u"SUFFIX1", u"", u"", u"ADDRESSKEY", u"ORGKEY", u"UPRN"};
  for (std::uint64_t k = 0; k < 6; ++k) EXPECT_EQ(Slot(0x80, k), expected[k]) << k;
}

TEST_F(SupplementaryModulesTest, UsPostalAndStreetValues) {
  result.Clear();
  b.Header(0x2, 0, 0);
  b.PostalCode(1, {{2, u"10001"}, {3, u"10001"}});
  const std::uint64_t s = b.Street(1, {{2, u"BROADWAY"}});
  b.StreetPart(s, {{0, u"15"}});
  w.AddTable(0, {"10001"}, {"5|EASTERN"}, 5);
  w.AddTable(2, {"10001BROADWAY"}, {"2+98@X;X;X;X;X|1-99@T1;B1;G1;P1;M1;PL1;PL2"}, 5);
  EXPECT_EQ(Run("EUS", Country::kUSA, "USA5E1.MD"), 0);
  EXPECT_EQ(Tag(kSupplementaryUsStatus), "EUS1");
  EXPECT_EQ(Slot(0x400, 13), u"5");
  EXPECT_EQ(Slot(0x400, 14), u"EASTERN");
  const char16_t* street[] = {u"T1", u"B1", u"G1", u"P1", u"M1", u"PL1;PL2"};
  for (std::uint64_t k = 0; k < 6; ++k) EXPECT_EQ(Slot(0x400, 7 + k), street[k]) << k;
}

}  // namespace
}  // namespace QV
