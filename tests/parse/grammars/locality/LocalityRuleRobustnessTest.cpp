// Every locality rule, called directly (without the runtime's length and
// kind gates), on empty input and on short random lines of awkward pieces
// in the countries whose lists hold the new rules: a rule refuses what it
// cannot read, an acceptance leaves hints, and a build never lets a child
// list pass its limit.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "tests/parse/grammars/locality/LocalityRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using localitytest::Narrow;
using parsetesting::ParserOnRegion;

// Walks the rule table from id 1 up to, but not including, its slot count and keeps the ids that
// have a rule, so gaps are skipped. Both tests take their ids from here, so a rule added to the
// table is tested without editing a list.
std::vector<std::int32_t> LocalityRuleIds() {
  std::vector<std::int32_t> ids;
  const GrammarRuleTables& tables = BuiltInGrammarRuleTables();
  for (std::int32_t id = 1; id < static_cast<std::int32_t>(tables.slots[LocalityGrammar]); ++id) {
    if (tables.Find(LocalityGrammar, id) != nullptr) ids.push_back(id);
  }
  return ids;
}

TEST(LocalityRuleRobustnessTest, EveryRuleRefusesAnEmptySegment) {
  for (std::int32_t id : LocalityRuleIds()) {
    // No text at all, blanks alone, and separators alone: none of them gives a rule a word to
    // read.
    for (const std::u16string text : {u"", u"   ", u"-/,"}) {
      ParserOnRegion p(Country::kCHN);
      p.parser->LoadCountryRuleLists(Country::kCHN);
      TextSegment s = p.AddText(text);
      const GrammarRule& rule = *BuiltInGrammarRuleTables().Find(LocalityGrammar, id);
      EXPECT_FALSE(rule.recognize(s, nullptr, *p.parser, p.State(), rule.passMode))
          << "rule " << id << " on '" << Narrow(text) << "'";
    }
  }
}

TEST(LocalityRuleRobustnessTest, RandomLinesOfAwkwardPieces) {
  const std::array<std::u16string, 22> pieces = {
      u"BEIJING",    u"SYDNEY", u"VIA",      u"SEKSYEN", u"BLOCK",
      u"2ND",        u"CEDEX",  u"DISTRICT", u"GU",      u"MYEON",
      u"12",         u"100080", u"A",        u"NO",      u"TOWN",
      u"MZ",         u"LT",     u"CITY",     u"FRACC",   u"\u0E15\u0E33\u0E1A\u0E25",
      u"\U0001F600", u"TURKEY"};
  const std::array<std::u16string, 6> separators = {u" ", u"", u"-", u"/", u", ", u" / "};
  const std::array<std::int32_t, 12> countries = {
      Country::kCHN, Country::kTUR, Country::kMYS, Country::kMEX, Country::kKOR, Country::kITA,
      Country::kCZE, Country::kFRA, Country::kAUS, Country::kNZL, Country::kTHA, Country::kIND};
  const std::vector<std::int32_t> ids = LocalityRuleIds();
  // The seed is fixed and the draws use plain remainders, so a failing line comes back on the next
  // run. Adding, removing or reordering a draw changes every line after it.
  std::mt19937 random(20261218);
  // Counts accepted pairs of rule and line; without it the test would pass even if every rule
  // refused everything and no build ran.
  std::size_t accepted = 0;
  for (int round = 0; round < 150; ++round) {
    std::u16string text;
    const int n = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < n; ++i) {
      // The empty separator glues pieces together, so "12" and "A" can become "12A".
      if (i > 0) text += separators[random() % separators.size()];
      text += pieces[random() % pieces.size()];
    }
    const std::int32_t country = countries[random() % countries.size()];
    ParserOnRegion p(country);
    p.parser->SetParserVariant(random() % 2);
    p.parser->LoadCountryRuleLists(country);
    const TextSegment s = p.AddText(text);
    GeneralParser& parser = *p.parser;
    for (std::int32_t id : ids) {
      const std::string label =
          "rule " + std::to_string(id) + " on '" + Narrow(text) + "' in " + std::to_string(country);
      const GrammarRule& rule = *BuiltInGrammarRuleTables().Find(LocalityGrammar, id);
      // Recognition writes hints into the segment it is given, so each rule gets its own copy and
      // s stays as it was added.
      TextSegment working(s);
      working = s;
      if (!rule.recognize(working, nullptr, parser, p.State(), rule.passMode)) continue;
      ++accepted;
      EXPECT_NE(working.GetHintMask(), 0u) << label;
      GrammarResultSet results(parser.GetAllocator(), s);
      LocalityValue value(parser.GetAllocator(), s);
      // The build also starts from s, without the hints recognition left, and the value carries no
      // recorded hints.
      TextSegment copy(s);
      copy = s;
      ASSERT_TRUE(parser.EnterGrammar(LocalityGrammar, copy)) << label;
      // The result is ignored, since a build may decline; only the list sizes matter here. The
      // grammar must be left again afterwards because the next rule uses the same parser.
      rule.build(copy, value, nullptr, &results, parser.GetWorkspace(), parser, p.State());
      parser.LeaveGrammar(LocalityGrammar);
      // The result set is new for each rule, so these counts come from one build.
      EXPECT_LE(results.LocalityList.Count(), 6u) << label;
      EXPECT_LE(results.CountryList.Count(), 3u) << label;
      EXPECT_LE(results.PostalCodeList.Count(), 3u) << label;
    }
  }
  // The pieces are chosen so that the rules do accept some lines.
  EXPECT_GT(accepted, 0u);
}

}  // namespace
}  // namespace QV
