#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using parsetesting::RangeTexts;
using U = std::vector<std::u16string>;

// German last lines with every grammar of the library under the German
// trial orders: the winning rule and the elements the line comes out as
// (texts keep the input's spelling).
TEST(GermanLocalityLinesTest, LastLinesBecomeElements) {
  const struct {
    std::u16string text;
    std::int32_t rule;
    ElementHintMask hints;
    U postalCodes, localities, countries, residue;
  } cases[] = {
      {u"10115 Berlin", 5, C_PC | C_LO1, {u"10115"}, {u"Berlin"}, {}, {}},
      {u"10115 Berlin Deutschland", 5, C_PC | C_LO1 | C_CO | C_ISO, {u"10115"}, {u"Berlin"},
       {u"Deutschland"}, {}},
      {u"Berlin 10115", 19, C_PC | C_LO1, {u"10115"}, {u"Berlin"}, {}, {}},
      {u"Berlin", 7, C_LO1, {}, {u"Berlin"}, {}, {}},
      {u"FOO 10115 BAR BAZ", 990, C_PC | C_LO1, {u"10115"}, {u"BAR BAZ"}, {}, {u"FOO"}},
  };
  for (const auto& c : cases) {
    parsetesting::ParserOnRegion p(Country::kDEU);
    p.parser->LoadCountryRuleLists(Country::kDEU);
    TextSegment s = p.AddText(c.text);
    LocalityLineValue value(p.parser->GetAllocator(), s);
    GrammarResultSet results(p.parser->GetAllocator(), s);
    ASSERT_TRUE(StartSubGrammar3(*p.parser, s, value, nullptr, &results)) << Narrow(c.text);
    EXPECT_EQ(value.GetRuleId(C_CSLL), c.rule) << Narrow(c.text);
    EXPECT_EQ(value.GetHintMask(), c.hints) << Narrow(c.text);
    EXPECT_EQ(RangeTexts(results.PostalCodeList), c.postalCodes) << Narrow(c.text);
    EXPECT_EQ(RangeTexts(results.LocalityList), c.localities) << Narrow(c.text);
    EXPECT_EQ(RangeTexts(results.CountryList), c.countries) << Narrow(c.text);
    EXPECT_EQ(RangeTexts(results.ResidueList), c.residue) << Narrow(c.text);
    if (results.LocalityList.Count() > 0) {
      EXPECT_EQ(results.LocalityList[0].Level, 1u) << Narrow(c.text);
    }
  }
}

// A town followed by one of its districts: the word-list rule reads the
// town as the locality and the district as the dependent locality, so the
// town stays on the locality line. The district words are tried on a token
// store of their own; before, the dependent-locality rule took them for the
// start of the input's first line and refused every one, and the line fell
// to the digits-then-locality rule, which made "Berlin Mitte" (a district
// name the lexicon knows as a whole) the dependent locality and left no town.
TEST(GermanLocalityLinesTest, TownAndDistrictAreTwoLevels) {
  const struct {
    std::u16string text;
    U postalCodes, localities;
  } cases[] = {
      {u"10115 Berlin Mitte", {u"10115"}, {u"Berlin", u"Mitte"}},
      {u"10559 Berlin Moabit", {u"10559"}, {u"Berlin", u"Moabit"}},
      {u"80331 M\u00FCnchen Altstadt", {u"80331"}, {u"M\u00FCnchen", u"Altstadt"}},
  };
  for (const auto& c : cases) {
    parsetesting::ParserOnRegion p(Country::kDEU);
    p.parser->LoadCountryRuleLists(Country::kDEU);
    TextSegment s = p.AddText(c.text);
    LocalityLineValue value(p.parser->GetAllocator(), s);
    GrammarResultSet results(p.parser->GetAllocator(), s);
    ASSERT_TRUE(StartSubGrammar3(*p.parser, s, value, nullptr, &results)) << Narrow(c.text);
    EXPECT_EQ(value.GetRuleId(C_CSLL), 23) << Narrow(c.text);
    EXPECT_EQ(value.GetHintMask(), C_PC | C_LO1 | C_LO2) << Narrow(c.text);
    EXPECT_EQ(RangeTexts(results.PostalCodeList), c.postalCodes) << Narrow(c.text);
    ASSERT_EQ(RangeTexts(results.LocalityList), c.localities) << Narrow(c.text);
    EXPECT_EQ(results.LocalityList[0].Level, 1u) << Narrow(c.text);
    EXPECT_EQ(results.LocalityList[1].Level, 2u) << Narrow(c.text);
    EXPECT_EQ(RangeTexts(results.ResidueList), U{}) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
