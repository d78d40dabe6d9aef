// A Brazilian address through the C interface in BATCH, over the Brazilian
// reference fixture (CAMPINAS in the state SP holds RUA AUGUSTA 1-2000):
// the state name written as a second locality line is read as the state,
// not as a second city, and the address is validated: the file's state
// code replaces the name, the street keeps its house number apart.

#include <gtest/gtest.h>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/BrazilianReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class BraBatchApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void SetUp() override { StartWithFile("BRA", Testing::BrazilianReference().Build()); }
};

TEST_F(BraBatchApiTest, TheStateNameLineBecomesTheProvince) {
  ProcessLines("BRA", {"RUA AUGUSTA 1500", "CAMPINAS", "S\xC3\x83O PAULO"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
  EXPECT_EQ(Element("Locality"), "CAMPINAS") << summary;
  EXPECT_EQ(Element("Province"), "SP") << summary;
  EXPECT_EQ(Element("Street"), "RUA AUGUSTA") << summary;
  EXPECT_EQ(Element("Number"), "1500") << summary;
}

// The commonest Brazilian form, a street with its type word and the house
// number after the name, is validated however the number is placed.
TEST_F(BraBatchApiTest, AStreetWithItsTypeWordKeepsItsHouseNumber) {
  for (const char* street : {"RUA AUGUSTA 1500", "Rua Augusta 1500", "1500 RUA AUGUSTA"}) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("BRA", {street, "CAMPINAS"});
    EXPECT_EQ(status, 0) << street;
    EXPECT_EQ(Result("ProcessStatus"), "V4") << street << " " << summary;
    EXPECT_EQ(Element("Street"), "RUA AUGUSTA") << street;
    EXPECT_EQ(Element("Number"), "1500") << street;
    EXPECT_EQ(Element("PostalCode"), "13010-000") << street;
  }
}

// A highway's stretch in the reference text ("RODOVIA BR-116 KM 430-460")
// and the kilometre mark of the input ("KM 445") are compared in a BATCH
// run: a mark outside the stretch is marked at the street's position of
// ExtElementStatus ('6'), one inside is not.
class BraHighwayBatchApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void SetUp() override {
    Testing::BrazilianReferenceWriter w;
    const std::size_t registro = w.AddCity("REGISTRO", "SP");
    w.AddStreet(registro, "RODOVIA BR-116", "11900000", "");
    w.national.SetStreetTail(registro, "RODOVIA BR-116", "KM 430-460");
    StartWithFile("BRA", w.Build());
  }
};

TEST_F(BraHighwayBatchApiTest, AKilometreMarkIsComparedWithTheStretch) {
  struct Case {
    const char* street;
    bool inside;
  };
  for (const Case c : {Case{"RODOVIA BR-116 KM 445", true}, Case{"RODOVIA BR-116 KM 600", false}}) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("BRA", {c.street, "REGISTRO - SP", "11900-000"});
    ASSERT_EQ(status, 0) << c.street;
    ASSERT_EQ(count, 1u) << c.street << " " << summary;
    const std::string s = Data("ExtElementStatus");
    ASSERT_EQ(s.size(), 20u) << c.street << " " << summary;
    EXPECT_EQ(s[6] == '6', !c.inside) << c.street << " " << s;
    EXPECT_EQ(Element("PostalCode"), "11900-000") << c.street;
  }
}

// A highway written without its type word, its number apart from its
// prefix ("BR 116 KM 445"), is the highway of "BR-116 KM 445": its
// kilometre mark and the highway's number are no house number, so the
// level says the street was matched, as for the hyphenated form.
class BraUntypedHighwayBatchApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void SetUp() override {
    Testing::BrazilianReferenceWriter w;
    w.national.KeyNamesWithoutLeadingTypes({"RODOVIA"});
    const std::size_t registro = w.AddCity("REGISTRO", "SP");
    w.AddStreet(registro, "RODOVIA BR-116", "11900000", "");
    w.national.SetStreetTail(registro, "RODOVIA BR-116", "KM 430-460");
    StartWithFile("BRA", w.Build());
  }
};

TEST_F(BraUntypedHighwayBatchApiTest, HighwayNumberApartFromItsPrefixIsNoHouseNumber) {
  ProcessLines("BRA", {"BR-116 KM 445", "REGISTRO - SP", "11900-000"});
  ASSERT_EQ(status, 0) << summary;
  const std::string hyphenated = Result("ProcessStatus");
  ASSERT_EQ(hyphenated.size(), 2u) << summary;
  EXPECT_EQ(hyphenated[1], '3') << summary;
  for (const char* street : {"BR 116 KM 445", "br 116 km 445", "BR 116 KM 600"}) {
    SCOPED_TRACE(street);
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("BRA", {street, "REGISTRO - SP", "11900-000"});
    ASSERT_EQ(status, 0) << summary;
    EXPECT_EQ(Result("ProcessStatus"), hyphenated) << summary;
    EXPECT_EQ(Element("Street").rfind("RODOVIA BR-116 KM ", 0), 0u) << summary;
    EXPECT_EQ(Element("Number"), "") << summary;
    EXPECT_EQ(Element("PostalCode"), "11900-000") << summary;
  }
}

// S/N ("sem n\xC3\xBAmero"), also written with the number sign, in the
// house-number place says the address has no number: it is read as no
// number, never as a number that fails the street's range, and the address
// gives what the street alone gives.
class BraNoNumberBatchApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void SetUp() override {
    Testing::BrazilianReferenceWriter w;
    const std::size_t campinas = w.AddCity("CAMPINAS", "SP");
    w.AddStreet(campinas, "RUA AUGUSTA", "13010000", "1-2000");
    w.AddStreet(campinas, "RUA CHILE", "13010100", "S/N;1-100");
    StartWithFile("BRA", w.Build());
  }
};

TEST_F(BraNoNumberBatchApiTest, NoNumberWordIsNoHouseNumber) {
  struct Case {
    const char* street;
    const char* alone;  // the same street written without any number
    const char* cep;
  } cases[] = {
      {"RUA CHILE S/N", "RUA CHILE", "13010-100"},
      {"Rua Chile s/n", "RUA CHILE", "13010-100"},
      {"RUA CHILE S.N.", "RUA CHILE", "13010-100"},
      {"RUA CHILE S/N\xC2\xBA", "RUA CHILE", "13010-100"},   // S/N with the number sign
      {"Rua Chile s/n\xC2\xB0.", "RUA CHILE", "13010-100"},  // the degree sign for it
      {"RUA AUGUSTA S/N", "RUA AUGUSTA", "13010-000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.street);
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("BRA", {c.alone, "CAMPINAS - SP", c.cep});
    const std::string aloneStatus = Result("ProcessStatus");
    const std::string aloneStreet = Element("Street");
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("BRA", {c.street, "CAMPINAS - SP", c.cep});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "V") << summary;
    EXPECT_EQ(Result("ProcessStatus"), aloneStatus) << summary;
    EXPECT_EQ(Element("Street"), aloneStreet) << summary;
  }
}

// The complement written after the house number on the street line (a
// block, a flat), or on a line of its own below the number's, is the
// sub-building: the house number stays the street's, the flat's number is
// neither the house number nor, without a CEP, the postal code.
TEST_F(BraNoNumberBatchApiTest, ComplementAfterTheNumberIsTheSubBuilding) {
  const std::vector<std::vector<const char*>> inputs = {
      {"RUA AUGUSTA 1500 BLOCO B APTO 101", "CAMPINAS - SP"},
      {"Rua Augusta 1500 apto 12", "CAMPINAS - SP"},
      {"Rua Augusta 1500", "apto 12", "CAMPINAS - SP"},
      {"Rua Augusta", "1500", "Bloco B Apto 101", "CAMPINAS - SP"},
      {"Rua Augusta", "1500 - apto 12", "CAMPINAS - SP"},
  };
  for (const auto& lines : inputs) {
    SCOPED_TRACE(lines[lines.size() - 2]);
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("BRA", lines);
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    EXPECT_EQ(Element("Street"), "RUA AUGUSTA") << summary;
    EXPECT_EQ(Element("Number"), "1500") << summary;
    EXPECT_EQ(Element("PostalCode"), "13010-000") << summary;
    EXPECT_NE(Element("SubBuilding"), "") << summary;
  }
}

// A district (bairro) written on its own line between the street line and
// the city line is the address's second locality, also where its name is
// a town's elsewhere (BELA VISTA, a town of MS in the built-in place
// list): the city stays the city and the address is validated.
class BraDistrictBatchApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void SetUp() override {
    Testing::BrazilianReferenceWriter w;
    const std::size_t salvador = w.AddCity("SALVADOR", "BA");
    w.AddStreet(salvador, "RUA CHILE", "40020000", "1-100");
    w.national.AddDistrictName(salvador, "BELA VISTA");
    w.national.SetStreetDistrict(salvador, "RUA CHILE", "BELA VISTA");
    StartWithFile("BRA", w.Build());
  }
  std::string SecondLocality() {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, 1, "Locality", 2, nullptr, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(BraDistrictBatchApiTest, DistrictLineIsTheSecondLocality) {
  const std::vector<std::vector<const char*>> inputs = {
      {"Rua Chile 10", "Bela Vista", "Salvador - BA", "40020-000"},
      {"Rua Chile 10", "Bela Vista", "Salvador - BA"},
      // The number after its own comma, the district after it behind a
      // dash, as a host cuts "Rua Chile, 10 - Bela Vista, Salvador - BA".
      {"Rua Chile", "10 - Bela Vista", "Salvador - BA"},
      {"Rua Chile", "10", "Bela Vista", "Salvador - BA"},
      // The district behind a dash on the street line itself.
      {"Rua Chile 10 - Bela Vista", "Salvador - BA"},
  };
  for (const auto& lines : inputs) {
    SCOPED_TRACE(lines.size());
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("BRA", lines);
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
    EXPECT_EQ(Element("Locality"), "SALVADOR") << summary;
    EXPECT_EQ(SecondLocality(), "BELA VISTA") << summary;
    EXPECT_EQ(Element("Number"), "10") << summary;
  }
}

// A street through two districts (bairros), each part under its own CEP
// and in its own district: the district typed alone names the town, the
// number picks the part; the town typed finds both parts, so the number
// corrects a CEP typed for the other part, and the street typed without
// number or CEP is verified at the town's level with no CEP chosen.
class BraStreetOfTwoDistrictsBatchApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void SetUp() override {
    Testing::BrazilianReferenceWriter w;
    const std::size_t salvador = w.AddCity("SALVADOR", "BA");
    w.AddStreet(salvador, "RUA CHILE", "40020000", "1-100");
    w.AddStreet(salvador, "RUA CHILE", "40030000", "101-200");
    for (const char* district : {"CENTRO", "BARRIS"}) w.national.AddDistrictName(salvador, district);
    w.national.SetStreetDistrict(salvador, "RUA CHILE", "CENTRO", "40020000");
    w.national.SetStreetDistrict(salvador, "RUA CHILE", "BARRIS", "40030000");
    StartWithFile("BRA", w.Build());
  }
};

TEST_F(BraStreetOfTwoDistrictsBatchApiTest, TheTownAndThePartsCepFollowTheNumber) {
  const struct {
    const char* mode;
    std::vector<const char*> lines;
    const char* verdict;  // the letter and level of ProcessStatus
    const char* postalCode;
  } cases[] = {
      {"BATCH", {"Rua Chile 10", "Centro"}, "C4", "40020-000"},
      {"BATCH", {"Rua Chile 150", "Barris"}, "C4", "40030-000"},
      {"CERTIFIED", {"Rua Chile 150", "Barris"}, "C4", "40030-000"},
      {"BATCH", {"Rua Chile 150", "Salvador - BA", "40020-000"}, "C4", "40030-000"},
      {"BATCH", {"Rua Chile", "Salvador - BA"}, "V2", ""},
      {"CERTIFIED", {"Rua Chile", "Salvador - BA"}, "V2", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.mode) + " " + k.lines[0] + " / " + k.lines[1]);
    ASSERT_EQ(QV_ClearData(ao), 0);
    mode = k.mode;
    ProcessLines("BRA", k.lines);
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(Result("ProcessStatus"), k.verdict) << summary;
    EXPECT_EQ(Element("Locality"), "SALVADOR") << summary;
    EXPECT_EQ(Element("Street"), "RUA CHILE") << summary;
    EXPECT_EQ(Element("PostalCode"), k.postalCode) << summary;
  }
}

}  // namespace
}  // namespace QV
