// Every built street rule, called directly (without the runtime's length
// and kind gates) in each country whose standard or certified list names
// it, on empty input and on many short random lines of awkward pieces: a
// rule refuses what it cannot read, an acceptance always carries the street
// hint and a score within bounds, and a build stays within the result
// lists' bounds.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/countries/RuleIdLists.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using parsetesting::ParserOnRegion;

// Country -> the built street rules its standard or certified list names.
std::map<std::int32_t, std::set<std::int32_t>> ListedStreetRules() {
  std::map<std::int32_t, std::set<std::int32_t>> out;
  const std::int32_t block = RuleIdBlockOf(StreetGrammar);
  for (std::int32_t country = 1; country <= kMaxCountryIndex; ++country) {
    for (bool certified : {false, true}) {
      RuleIdListSet set;
      certified ? CopyCertifiedRuleIdLists(country, set) : CopyStandardRuleIdLists(country, set);
      for (std::int32_t i = 0; i < kRuleIdListPlaces && set.lists[block][i] != 0; ++i) {
        const std::int32_t id = set.lists[block][i] % kSecondVariantRuleBase;
        if (BuiltInGrammarRuleTables().Find(StreetGrammar, id) != nullptr) out[country].insert(id);
      }
    }
  }
  return out;
}

// Runs one rule on `s` and, when it accepts, its build; true when it
// accepted.
bool RunRule(ParserOnRegion& p, std::int32_t id, const TextSegment& s, const std::string& label) {
  const GrammarRule& rule = *BuiltInGrammarRuleTables().Find(StreetGrammar, id);
  TextSegment working(s);
  if (!rule.recognize(working, nullptr, *p.parser, p.State(), rule.passMode)) return false;
  EXPECT_EQ(working.GetHintMask() & D_ST, D_ST) << label;
  EXPECT_GE(working.GetScore(), 0) << label;
  EXPECT_LE(working.GetScore(), 100) << label;
  Allocator* a = p.parser->GetAllocator();
  TextSegment copy(s);
  StreetValue value(a, copy);
  GrammarResultSet results(a, copy);
  rule.build(copy, value, nullptr, &results, nullptr, *p.parser, p.State());
  EXPECT_LE(results.StreetList.Count(), 6u) << label;
  EXPECT_LE(results.HouseNumberList.Count(), 6u) << label;
  EXPECT_LE(results.SubBuildingList.Count(), 6u) << label;
  EXPECT_LE(results.DeliveryServiceList.Count(), 3u) << label;
  return true;
}

TEST(StreetRuleRobustnessTest, EveryListedRuleRefusesAnEmptySegment) {
  for (const auto& [country, ids] : ListedStreetRules()) {
    for (std::int32_t id : ids) {
      for (const std::u16string text : {u"", u"   ", u"-/"}) {
        ParserOnRegion p(country);
        TextSegment s = p.AddText(text);
        const GrammarRule& rule = *BuiltInGrammarRuleTables().Find(StreetGrammar, id);
        EXPECT_FALSE(rule.recognize(s, nullptr, *p.parser, p.State(), rule.passMode))
            << "rule " << id << " in " << country << " on '" << Narrow(text) << "'";
      }
    }
  }
}

TEST(StreetRuleRobustnessTest, RandomLinesOfAwkwardPieces) {
  const std::array<std::u16string, 32> pieces = {
      u"RUE",  u"MAIN", u"ST",    u"STRASSE", u"HAUPTSTR.", u"W",   u"N",     u"12",
      u"5-120", u"3",   u"A",     u"12A",     u"#",        u"LOT", u"CON",   u"BOX",
      u"PO",   u"RR",   u"APT",   u"QUADRA",  u"QD",       u"CALLE", u"ZONA", u"LANE",
      u"SEC",  u"DE",   u"1ST",   u"XII",     u"\u00DF",   u"CROSS", u"\u0E01", u"\U0001F600"};
  const std::array<std::u16string, 7> separators = {u" ", u"", u"-", u"/", u", ", u".", u" - "};
  const auto listed = ListedStreetRules();
  std::vector<std::int32_t> countries;
  for (const auto& entry : listed) countries.push_back(entry.first);
  ASSERT_FALSE(countries.empty());
  std::mt19937 random(20261218);
  std::size_t accepted = 0;
  for (int round = 0; round < 600; ++round) {
    std::u16string text;
    const int n = 1 + static_cast<int>(random() % 7);
    for (int i = 0; i < n; ++i) {
      if (i > 0) text += separators[random() % separators.size()];
      text += pieces[random() % pieces.size()];
    }
    const std::int32_t country = countries[random() % countries.size()];
    ParserOnRegion p(country);
    p.parser->LoadCountryRuleLists(country);
    const TextSegment s = p.AddText(text);
    for (std::int32_t id : listed.at(country)) {
      accepted += RunRule(p, id, s,
                          "rule " + std::to_string(id) + " on '" + Narrow(text) + "' in " +
                              std::to_string(country));
    }
  }
  // The lines are short enough that the rules do accept some of them.
  EXPECT_GT(accepted, 40u);
}

}  // namespace
}  // namespace QV
