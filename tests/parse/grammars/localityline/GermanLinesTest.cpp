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
using U = std::vector<std::u16string>;

template <class List>
U Texts(const List& list) {
  U out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    out.push_back(parsetesting::Units(list[i].range.GetText(0)));
  }
  return out;
}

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
    EXPECT_EQ(Texts(results.PostalCodeList), c.postalCodes) << Narrow(c.text);
    EXPECT_EQ(Texts(results.LocalityList), c.localities) << Narrow(c.text);
    EXPECT_EQ(Texts(results.CountryList), c.countries) << Narrow(c.text);
    EXPECT_EQ(Texts(results.ResidueList), c.residue) << Narrow(c.text);
    if (results.LocalityList.Count() > 0) {
      EXPECT_EQ(results.LocalityList[0].Level, 1u) << Narrow(c.text);
    }
  }
}

}  // namespace
}  // namespace QV
