/*
 * Runs the tester against a parser that holds one synthetic rule, so the tags a match yields are
 * chosen by the case. Each case compares the answer, how often the rule was called and the hint
 * mask left on the range. A second test needs no parser and compares the tester's per-country byte
 * with the element count limits.
 */
#include "hints/SubGrammarTester.h"

#include <gtest/gtest.h>

#include "parse/ElementCountLimits.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;

struct TesterCase {
  std::int32_t grammar;
  std::u16string text;
  ElementHintMask tags;  // what the grammar's rule tags
  std::int32_t country;
  // False has two causes, a rule never asked or a rule with the wrong tags; the next field tells
  // them apart.
  bool expected;
  bool runs;             // whether the rule is asked at all
};

TEST(SubGrammarTesterTest, AnswersForExactlyTheGrammarsElement) {
  // One level such as C_PV3 is enough, but C_PV1 | C_PV2 together fail.
  const TesterCase cases[] = {
      {StreetGrammar, u"MAIN STREET", D_ST, Country::kDEU, true, true},
      {StreetGrammar, u"MAIN STREET", D_ST | D_NR, Country::kDEU, false, true},
      {LocalityGrammar, u"BERLIN", C_LO2, Country::kDEU, true, true},
      {LocalityGrammar, u"BERLIN 2", C_LO1, Country::kDEU, false, false},   // a digit token
      {ProvinceGrammar, u"BAYERN", C_PV3, Country::kDEU, true, true},
      {ProvinceGrammar, u"BAYERN", C_PV1 | C_PV2, Country::kDEU, false, true},
      {BuildingGrammar, u"TOWER", D_BLDG, Country::kUSA, false, false},     // no buildings
      {BuildingGrammar, u"TOWER", D_BLDG, Country::kHKG, true, true},
      {SubBuildingGrammar, u"APT 4", D_SBLDG, Country::kDNK, false, false},
      {CountryGrammar, u"GERMANY", C_CO, Country::kDEU, false, false},
      {ContactGrammar, u"DR", R_CNT, Country::kDEU, false, false},
  };
  for (const TesterCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "grammar " << c.grammar << " tags " << c.tags);
    SyntheticRules rules;
    int calls = 0;
    rules.Add(c.grammar, 1, SyntheticRules::Counting(calls, true, c.tags));
    ParserOnRegion p(rules, c.country);
    // The list names the id the rule was added under.
    p.SetList(c.grammar, {1});
    TextSegment window = p.AddText(c.text);
    TokenRange range = TokenRange::ConstructSub(window, 0, window.GetCount());
    std::int32_t country = c.country;
    SubGrammarTester tester(p.parser->GetAllocator(), p.parser.get(), &country);
    std::uint32_t pass = 3;
    EXPECT_EQ(tester.Test(range, c.grammar, &pass), c.expected);
    EXPECT_EQ(calls, c.runs ? 1 : 0);
    // A refused match still leaves its tags: D_ST | D_NR answers false, yet both stay on the
    // range.
    EXPECT_EQ(range.GetHintMask(), c.runs ? c.tags : 0u);
  }
}

TEST(SubGrammarTesterTest, CountryTableByteIsTheElementCountLimit) {
  std::int32_t country = Country::kDEU;
  SubGrammarTester tester(nullptr, nullptr, &country);
  for (std::int32_t column = 0; column < 16; ++column) {
    EXPECT_EQ(tester.GetCountryTableByte(column), ElementCountLimitOf(Country::kDEU, column));
  }
  // Column 16 is the first past the sixteen compared above.
  EXPECT_EQ(tester.GetCountryTableByte(16), 0);
}

}  // namespace
}  // namespace QV
