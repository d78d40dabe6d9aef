#include "words/ElementSplitter.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;

std::u16string Text(const UniString& s) { return std::u16string(s.GetUnits(), s.GetUnitLength()); }

struct SplitCase {
  std::int32_t country;
  std::u16string value;
  std::int32_t type;
  bool fold;
  std::uint8_t result;
  std::u16string shortForm, fullForm;
};

TEST(ElementSplitterTest, FormsFromTheValueAndTheRegionTables) {
  const SplitCase cases[] = {
      // Empty values: empty forms, the result by the type's source.
      {Country::kDEU, u"", kWordStreetType, false, kSplitNotInClass, u"", u""},
      {Country::kDEU, u"", kWordProvince, false, kSplitNotInClass, u"", u""},
      {Country::kDEU, u"", kWordStreetName, false, kSplitNoSource, u"", u""},
      {Country::kDEU, u"", kWordHouseNumber, false, kSplitNoEntry, u"", u""},
      // Types outside 0..20 give nothing.
      {Country::kDEU, u"Main", 21, false, kSplitNoEntry, u"", u""},
      {Country::kDEU, u"Main", -1, false, kSplitNoEntry, u"", u""},
      // Postal codes lose their blanks.
      {Country::kDEU, u" 12 345 ", kWordPostalCode, false, kSplitNoSource, u"12345", u"12345"},
      // Folding punctuation of a word the lexicon does not hold.
      {Country::kUSA, u"q.-z.", kWordDirectional, true, kSplitNotInClass, u"Q Z", u"Q Z"},
      {Country::kUSA, u"q.-z.", kWordDirectional, false, kSplitNotInClass, u"Q.-Z.", u"Q.-Z."},
      // Equal forms never take the full stop.
      {Country::kDEU, u"Quxweg", kWordStreetType, false, kSplitNotInClass, u"QUXWEG", u"QUXWEG"},
      // Forms of the lexicon's entries.
      {Country::kDEU, u"Strasse", kWordStreetType, false, kSplitFromTables, u"STR.", u"STRASSE"},
      {Country::kUSA, u"road", kWordStreetType, false, kSplitFromTables, u"RD", u"ROAD"},
      {Country::kUSA, u"n.-w.", kWordDirectional, true, kSplitFromTables, u"NW", u"NORTH WEST"},
      // Japanese values keep only A-Z and digits, doubled letters collapsed.
      {Country::kJPN, u" tookyoo inc. ", kWordOrganization, false, kSplitNotInClass, u"TOKYOINC",
       u"TOKYOINC"},
      // Provinces come from the region tables.
      {Country::kDEU, u"Bayern", kWordProvince, false, kSplitFromTables, u"BY", u"BAYERN"},
      {Country::kDEU, u"Nowhere Land", kWordProvince, false, kSplitNotInClass, u"NOWHERE LAND",
       u"NOWHERE LAND"},
      {Country::kDEU, u"  Hauptstr. ", kWordBuildingName, false, kSplitNoSource, u"HAUPTSTR.",
       u"HAUPTSTR."},
  };
  TestRegion region;
  for (const SplitCase& c : cases) {
    ElementSplitter splitter(region.get(), c.country);
    UniString shortForm = Make(u"stale", region.get()), fullForm = Make(u"stale", region.get());
    const UniString value = Make(c.value, region.get());
    EXPECT_EQ(splitter.SplitByType(value, c.type, shortForm, fullForm, c.fold, 0), c.result)
        << c.type;
    EXPECT_EQ(Text(shortForm), c.shortForm) << c.type;
    EXPECT_EQ(Text(fullForm), c.fullForm) << c.type;
    EXPECT_EQ(Text(value), c.value);  // the value is not changed
  }
}

// A short form that differs from the full form ends with a full stop for the
// types that take one, but never in the USA or Canada.
TEST(ElementSplitterTest, FullStopOfShortForms) {
  TestRegion region;
  const struct {
    std::int32_t country;
    std::int32_t type;
    std::u16string shortForm;
  } cases[] = {
      {Country::kDEU, kWordStreetType, u"RD."},  {Country::kGBR, kWordSubBuilding, u"RD."},
      {Country::kUSA, kWordStreetType, u"RD"},   {Country::kCAN, kWordStreetType, u"RD"},
      {Country::kDEU, kWordDirectional, u"RD"},  {Country::kDEU, kWordLocalityType, u"RD."},
  };
  for (const auto& c : cases) {
    ElementSplitter splitter(region.get(), c.country);
    UniString shortForm = Make(u"Rd", region.get()), fullForm = Make(u"Road", region.get());
    splitter.FinishForms(Make(u"Road", region.get()), c.type, shortForm, fullForm, false);
    EXPECT_EQ(Text(shortForm), c.shortForm);
    EXPECT_EQ(Text(fullForm), u"ROAD");
  }
  ElementSplitter splitter(region.get(), Country::kDEU);
  UniString shortForm = Make(u"Str.", region.get()), fullForm = Make(u"Strasse", region.get());
  splitter.FinishForms(Make(u"x", region.get()), kWordStreetType, shortForm, fullForm, false);
  EXPECT_EQ(Text(shortForm), u"STR.");  // one full stop only
}

}  // namespace
}  // namespace QV
