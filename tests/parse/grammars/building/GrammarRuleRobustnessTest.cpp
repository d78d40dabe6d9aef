// Every building and sub-building rule, called directly (without the
// runtime's length and kind gates), on empty input and on many short
// random lines of awkward pieces: a rule refuses what it cannot read, an
// acceptance always carries its grammar's hint, and a build always
// succeeds within the result lists' bounds.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using parsetesting::ParserOnRegion;

struct GrammarUnderTest {
  std::int32_t grammar;
  ElementHintMask hint;
};
constexpr GrammarUnderTest kGrammars[] = {{BuildingGrammar, D_BLDG},
                                          {SubBuildingGrammar, D_SBLDG}};

std::vector<std::int32_t> RuleIds(std::int32_t grammar) {
  std::vector<std::int32_t> ids;
  const GrammarRuleTables& tables = BuiltInGrammarRuleTables();
  for (std::int32_t id = 1; id < static_cast<std::int32_t>(tables.slots[grammar]); ++id) {
    if (tables.Find(grammar, id) != nullptr) ids.push_back(id);
  }
  return ids;
}

// The hint an acceptance carries: the grammar's own, but for the two rules
// that mark only what their parts carry: sub-building rule 165 the
// building's hints, building rule 59 the sub-building's (or, in the second
// pass, the delivery service's).
ElementHintMask ExpectedHint(const GrammarUnderTest& g, std::int32_t id) {
  if (g.grammar == SubBuildingGrammar && id == 165) return D_BLDG;
  if (g.grammar == BuildingGrammar && id == 59) return 0;
  return g.hint;
}

// Runs one rule on `s` and, when it accepts, its build into a fresh value
// of the grammar; true when it accepted.
bool RunRule(ParserOnRegion& p, const GrammarUnderTest& g, std::int32_t id, const TextSegment& s,
             const std::string& label) {
  const GrammarRule& rule = *BuiltInGrammarRuleTables().Find(g.grammar, id);
  TextSegment working(s);
  working = s;
  GrammarRunState& state = p.State();
  if (!rule.recognize(working, nullptr, *p.parser, state, rule.passMode)) return false;
  const ElementHintMask hint = ExpectedHint(g, id);
  EXPECT_EQ(working.GetHintMask() & hint, hint) << label;
  if (hint == 0) {
    EXPECT_NE(working.GetHintMask() & (D_SBLDG | D_DS), 0u) << label;
  }
  EXPECT_GE(working.GetWeight(), 1) << label;
  EXPECT_GE(working.GetScore(), 0) << label;
  EXPECT_LE(working.GetScore(), 100) << label;
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  TextSegment copy(s);
  copy = s;
  bool built = false;
  if (g.grammar == BuildingGrammar) {
    BuildingValue value(a, s);
    built = rule.build(copy, value, nullptr, &results, nullptr, *p.parser, state);
  } else {
    SubBuildingValue value(a, s);
    built = rule.build(copy, value, nullptr, &results, nullptr, *p.parser, state);
  }
  EXPECT_TRUE(built) << label;
  EXPECT_LE(results.SubBuildingList.Count(), 6u) << label;
  return true;
}

TEST(GrammarRuleRobustnessTest, EveryRuleRefusesAnEmptySegment) {
  for (const GrammarUnderTest& g : kGrammars) {
    const std::vector<std::int32_t> ids = RuleIds(g.grammar);
    ASSERT_FALSE(ids.empty());
    for (std::int32_t id : ids) {
      for (const std::u16string text : {u"", u"   ", u"-/"}) {
        ParserOnRegion p(Country::kGBR);
        TextSegment s = p.AddText(text);
        const GrammarRule& rule = *BuiltInGrammarRuleTables().Find(g.grammar, id);
        EXPECT_FALSE(rule.recognize(s, nullptr, *p.parser, p.State(), rule.passMode))
            << "grammar " << g.grammar << " rule " << id << " on '" << Narrow(text) << "'";
      }
    }
  }
}

TEST(GrammarRuleRobustnessTest, RandomLinesOfAwkwardPieces) {
  const std::array<std::u16string, 24> pieces = {
      u"APT",  u"UNIT", u"FLOOR", u"TOWER", u"BLOCK", u"BLK",  u"HOUSE", u"2ND",
      u"12",   u"3",    u"A",     u"B",     u"#",     u"\u00BA", u"NO",   u"OF",
      u"lO",   u"XIV",  u"PISO",  u"INT",   u"ROAD",  u"&",    u"CP",   u"\U0001F600"};
  const std::array<std::u16string, 7> separators = {u" ", u"", u"-", u"/", u", ", u".", u" - "};
  const std::array<std::int32_t, 11> countries = {
      Country::kGBR, Country::kDEU, Country::kSGP, Country::kIND, Country::kTUR, Country::kBRA,
      Country::kITA, Country::kESP, Country::kCHN, Country::kFRA, Country::kMYS};
  std::mt19937 random(20261218);
  std::vector<std::vector<std::int32_t>> ids;
  for (const GrammarUnderTest& g : kGrammars) ids.push_back(RuleIds(g.grammar));
  std::size_t accepted = 0;
  for (int round = 0; round < 400; ++round) {
    std::u16string text;
    const int n = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < n; ++i) {
      if (i > 0) text += separators[random() % separators.size()];
      text += pieces[random() % pieces.size()];
    }
    const std::int32_t country = countries[random() % countries.size()];
    ParserOnRegion p(country);
    const TextSegment s = p.AddText(text);
    for (std::size_t k = 0; k < std::size(kGrammars); ++k) {
      for (std::int32_t id : ids[k]) {
        accepted += RunRule(p, kGrammars[k], id,
                s, "grammar " + std::to_string(kGrammars[k].grammar) + " rule " +
                       std::to_string(id) + " on '" + Narrow(text) + "' in " +
                       std::to_string(country));
      }
    }
  }
  // The lines are short enough that the rules do accept some of them.
  EXPECT_GT(accepted, 40u);
}

}  // namespace
}  // namespace QV
