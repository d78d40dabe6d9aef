// The geocoding module: coordinate texts, the street, second-table and
// Japanese value syntaxes, interpolation, keys and the strategy over a
// geocoding table.

#include "enrich/GeoCodingModule.h"

#include <gtest/gtest.h>

#include "EnrichmentTestSupport.h"
#include "enrich/LookupKey.h"

namespace QV {
namespace {

using ModelTesting::Text;

TEST(GeoCoordinatesTest, ParseAndWrite) {
  EXPECT_EQ(ParseMicroDegrees(u"13,376788"), 13376788);
  EXPECT_EQ(ParseMicroDegrees(u"-12,5"), -12500000);
  EXPECT_EQ(ParseMicroDegrees(u" 9 "), 9000000);
  EXPECT_EQ(ParseMicroDegrees(u"1,2345678"), 1234567);
  EXPECT_EQ(ParseMicroDegrees(u""), 0);
  bool ok = true;
  ParseMicroDegrees(u"99999999999999999999", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ParseMicroDegrees32(u"5000"), 0);  // beyond 32 bits
  EXPECT_EQ(WriteMicroDegrees(-5, u'.'), u"-0.000005");
  EXPECT_EQ(WriteMicroDegrees(48137154, u'.'), u"48.137154");
  EXPECT_EQ(WriteMicroDegrees(9500400, u','), u"9,500400");
}

class GeoValuesTest : public EnrichTesting::EnrichmentFixture {
 protected:
  void HouseNumber(const char16_t* number) {
    result.Clear();
    const std::uint64_t s = b.Street(1, {{2, u"HAUPTSTRASSE"}});
    if (number != nullptr) b.StreetPart(s, {{0, number}});
    Prepare(Country::kDEU);
  }
  GeoCodingModule Module() {
    return GeoCodingModule(region.get(), nullptr, nullptr, context, Country::kDEU, Country::kDEU,
                           kGeoNone);
  }
  // x and y of a street value, and whether an entry fitted.
  std::u16string Street(const char16_t* value, bool* fitted = nullptr) {
    GeoCodingModule m(region.get(), nullptr, nullptr, context, Country::kDEU, Country::kDEU,
                      kGeoNone);
    std::u16string x, y;
    m.ParseEGCStreetValue(value, x, y);
    if (fitted != nullptr) *fitted = (m.Flags() & 16) != 0;
    return x + u" " + y;
  }
};

constexpr const char16_t* kStreet = u"#@9,5;48,1|1-9@9,5;48,1;1000;0";

TEST_F(GeoValuesTest, HouseNumberInterpolatedAlongTheRange) {
  HouseNumber(u"5");
  GeoCodingModule m(region.get(), nullptr, nullptr, context, Country::kDEU, Country::kDEU,
                    kGeoNone);
  std::u16string x, y;
  m.ParseEGCStreetValue(kStreet, x, y);
  EXPECT_EQ(x, u"9.500400");
  EXPECT_EQ(y, u"48.100000");
  EXPECT_EQ(m.Flags(), 16u);
  ASSERT_EQ(m.Segments().size(), 1u);
  EXPECT_EQ(m.Segments()[0].length, 1000u);
  EXPECT_EQ(m.Segments()[0].firstNumber, 1u);
  EXPECT_EQ(m.Segments()[0].lastNumber, 10u);  // 1-9 raised to 1-10
}

TEST_F(GeoValuesTest, EntriesThatFitOrNot) {
  struct Case {
    const char16_t* number;
    const char16_t* value;
    const char16_t* expected;
    bool fitted;
  };
  const Case cases[] = {
      // Even 10 does not fit the odd range: the default point.
      {u"10", kStreet, u"9.5 48.1", false},
      {u"11", kStreet, u"9.5 48.1", false},
      {nullptr, kStreet, u"9.5 48.1", false},
      // "~" holds every number up to the raised bound.
      {u"10", u"#@1;2|1~9@9,5;48,1;1000;0", u"9.500999 48.100000", true},
      // An exact number keeps its own coordinates.
      {u"12", u"#@1;2|12@13,4;52,5;x", u"13.4 52.5", true},
      // A spec item with a letter ends the test: the default.
      {u"12", u"#@1;2|12A;12@13,4;52,5", u"1 2", false},
      // Equal raised bounds: the range's first point.
      {u"5", u"#@1;2|5~4@9,5;48,1;1000;0", u"9.500000 48.100000", true},
      // A one-point polyline is that point; an odd token count drops the
      // last half point.
      {u"5", u"#@1;2|1~9@9,5;48,1", u"9.500000 48.100000", true},
      {u"5", u"#@1;2|1~9@9,5;48,1;1000", u"9.500000 48.100000", true},
      // Points beyond 1,000 degrees give no position.
      {u"5", u"#@1;2|1~9@5000;48,1;1000;0", u" ", true},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(k);
    HouseNumber(c.number);
    bool fitted = false;
    EXPECT_EQ(Street(c.value, &fitted), c.expected);
    EXPECT_EQ(fitted, c.fitted);
  }
}

TEST_F(GeoValuesTest, SecondTableValues) {
  HouseNumber(u"15");
  GeoCodingModule m = Module();
  std::u16string x, y;
  m.ParseEGCSecondTableValue(u"#;@7,1;50,2", x, y);
  EXPECT_EQ(x + u" " + y, u"7.1 50.2");
  // Later entries are deltas in ten-millionths from the first point.
  m.ParseEGCSecondTableValue(u"1;@7,1;50,2|10~20;@5;-3", x, y);
  EXPECT_EQ(x + u" " + y, u"7.100050 50.199970");
  // A condition needs the building "~" organisation of the result.
  m.ParseEGCSecondTableValue(u"1;@7,1;50,2|10~20;TOWER~@5;-3", x, y);
  EXPECT_EQ(x + u" " + y, u" ");
  b.Building(1, {{2, u"TOWER"}});
  Prepare(Country::kDEU);
  m.ParseEGCSecondTableValue(u"1;@7,1;50,2|10~20;TOWER~@5;-3", x, y);
  EXPECT_EQ(x + u" " + y, u"7.100050 50.199970");
  EXPECT_TRUE(m.MatchEGCHouseRange(u"2+0", u"1000"));
  EXPECT_FALSE(m.MatchEGCHouseRange(u"1-9", u"4"));
  EXPECT_TRUE(m.MatchEGCHouseRange(u"1~20", u"4-8"));
}

TEST_F(GeoValuesTest, JapaneseValues) {
  result.Clear();
  b.Street(2, {{2, u"B"}});
  Prepare(Country::kJPN);
  GeoCodingModule m(region.get(), nullptr, nullptr, context, Country::kJPN, Country::kJPN,
                    kGeoNone);
  std::u16string x, y;
  m.ParseEGCJPNValue(u"A@1,5;2,5|B@10;-10", x, y, false);
  EXPECT_EQ(x + u" " + y, u"1.500100 2.499900");
  EXPECT_EQ(m.EGCStatusTag(), std::string("EGC8"));
  m.ParseEGCJPNValue(u"#@1,5;2,5|C@10;-10", x, y, false);
  EXPECT_EQ(x + u" " + y, u"1.5 2.5");
  EXPECT_EQ(m.EGCStatusTag(), std::string("EGC7"));
  m.ParseEGCJPNValue(u"A@1,5;2,5", x, y, true);
  EXPECT_EQ(x + u" " + y, u" ");
  EXPECT_EQ(m.EGCStatusTag(), std::string("EGC0"));
}

// ---- The module over a geocoding table

class GeoTableTest : public EnrichTesting::EnrichmentFixture {
 protected:
  GeoTableTest() {
    w.country = Country::kFRA;
    w.sizeLists[0] = "5;5;0;20;20;0";  // postal, street whole
    w.sizeLists[1] = "5;5;20;20;0;0";
    w.sizeLists[2] = "3;5";
    w.unitText = "DEGREES";
    const std::uint64_t s = b.Street(1, {{2, u"RUE X"}});
    b.StreetPart(s, {{0, u"5"}});
    b.PostalCode(1, {{2, u"75008"}});
    b.Locality(1, {{2, u"PARIS"}});
  }
  std::string Run(const char* name = "FRA5GC.MD", std::int32_t type = kGeoNone) {
    const GeoDatabaseFile& file = Open(w, name);
    const TableAccess access = Access(file);
    GeoCodingModule m(region.get(), &access, nullptr, context, Country::kFRA, Country::kFRA, type);
    Prepare(Country::kFRA);
    m.LookupEGC(result, input, result);
    return Tag(kGeoCodingStatus);
  }

  Testing::SupplementaryFileWriter w;
};

TEST_F(GeoTableTest, PostalKeysOfBothSizes) {
  Prepare(Country::kFRA);
  const GeoDatabaseFile& file = Open(w, "FRA5GC.MD");
  const TableAccess access = Access(file);
  GeoCodingModule m(region.get(), &access, nullptr, context, Country::kFRA, Country::kFRA,
                    kGeoNone);
  LookupKey key;
  m.BuildEGCPostalKey(key, true);
  EXPECT_EQ(key.Text(), "750");
  EXPECT_EQ(key.Counted(), 4u);
  m.BuildEGCPostalKey(key, false);
  EXPECT_EQ(key.Text(), "75008");
  EXPECT_EQ(key.Counted(), 6u);
}

TEST_F(GeoTableTest, StrategyFallsBackLevelByLevel) {
  // Only the second postal size is known: the default order reaches it
  // after street and locality.
  w.AddTable(0, {"75008"}, {"#@2,35;48,87"}, 5);
  EXPECT_EQ(Run(), "EGC5");
  EXPECT_EQ(Slot(0x2, 0), u"48.87");
  EXPECT_EQ(Slot(0x2, 1), u"2.35");
  EXPECT_EQ(Slot(0x2, 2), u"DEGREES");
}

TEST_F(GeoTableTest, StreetWithoutFittingEntryIsTheStreetLevel) {
  w.AddTable(2, {"75008PSRUE X"}, {"#@2,35;48,87|2+8@1;1;1;1"}, 5);
  EXPECT_EQ(Run(), "EGC7");
  EXPECT_EQ(Slot(0x2, 0), u"48.87");
}

TEST_F(GeoTableTest, HouseNumberOrStreetPointOfOneValue) {
  w.AddTable(2, {"75008PSRUE X"}, {"#@9,5;48,1|1-9@9,5;48,1;1000;0"}, 5);
  EXPECT_EQ(Run("FRA5GC_5.MD"), "EGC8");
  EXPECT_EQ(Slot(0x2, 0), u"48.100000");
  EXPECT_EQ(Slot(0x2, 1), u"9.500400");
  // House number 10 is even: the street's default point, saved by the
  // street digit and taken by the next.
  result.Clear();
  context.NotifyClear();
  b.PostalCode(1, {{2, u"75008"}});
  b.Locality(1, {{2, u"PARIS"}});
  b.StreetPart(b.Street(1, {{2, u"RUE X"}}), {{0, u"10"}});
  EXPECT_EQ(Run("FRA5GC_10.MD"), "EGC7");
  EXPECT_EQ(Slot(0x2, 0), u"48.1");
  EXPECT_EQ(Slot(0x2, 1), u"9.5");
}

TEST_F(GeoTableTest, HeaderStrategyAndOtherCountry) {
  w.AddTable(0, {"750"}, {"#@2;48"}, 5);
  w.AddTable(2, {"75008PSRUE X"}, {"#@1;1"}, 5);
  w.strategy = 4;
  w.strategyDigits = 1;
  EXPECT_EQ(Run(), "EGC4");
  w.geo = Testing::GeoFileWriter();
  w.country = Country::kDEU;
  w.AddTable(0, {"750"}, {"#@2;48"}, 5);
  opened.clear();
  refs.clear();
  result.Clear();
  EXPECT_EQ(Run("DEU5GC.MD"), "EGC0");
  EXPECT_EQ(Slot(0x2, 0), u"<none>");
}

}  // namespace
}  // namespace QV
