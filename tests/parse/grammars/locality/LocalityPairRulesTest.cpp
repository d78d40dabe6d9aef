// The locality rules that read two localities in one segment, side by
// side, joined by "/" or "VIA", or a dependent locality before a locality,
// and the rules of a locality name alone: what they accept with which
// hints and weight, and the value and children their builds write.
#include <gtest/gtest.h>

#include "support/RuleListSupport.h"
#include "tests/parse/grammars/locality/LocalityRuleTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using localitytest::BuildWith;
using localitytest::Built;
using localitytest::CheckRule;
using localitytest::Child;
using C = localitytest::Children;
using T = localitytest::Texts;
using localitytest::TextsOf;

constexpr std::uint32_t kNoLevel = 0x80000000u;

TEST(LocalityPairRulesTest, JoinedLocalitiesRecognise) {
  CheckRule({
      // Side by side: only C_LO1, weight 2.
      {Country::kAUS, 700, u"SYDNEY GOULBURN", C_LO1, 2},
      {Country::kAUS, 600, u"SYDNEY GOULBURN", C_LO1, 2},
      {Country::kAUS, 700, u"SYDNEY NOWHERE GOULBURN", 0},  // something between them
      {Country::kAUS, 600, u"SYDNEY NOWHEREVILLE", 0},      // the second is no name
      // Joined by a "/" alone after the first name (three units at least:
      // the slash is a separator, no unit).
      {Country::kAUS, 603, u"COFFS HARBOUR / GOULBURN", C_LO1 | C_LO2, 2},
      {Country::kAUS, 703, u"COFFS HARBOUR / GOULBURN", C_LO1 | C_LO2, 2},
      {Country::kAUS, 703, u"COFFS HARBOUR // GOULBURN", 0},  // two characters
      {Country::kAUS, 703, u"COFFS HARBOUR /- GOULBURN", 0},
      {Country::kAUS, 603, u"COFFS HARBOUR GOULBURN", 0},  // no slash
      {Country::kAUS, 603, u"SYDNEY / GOULBURN", 0},       // two units
      // Joined by "VIA".
      {Country::kAUS, 602, u"GOULBURN VIA YASS", C_LO1 | C_LO2, 2},
      {Country::kAUS, 702, u"GOULBURN VIA YASS", C_LO1 | C_LO2, 2},
      {Country::kAUS, 702, u"GOULBURN PER YASS", 0},
      {Country::kAUS, 602, u"GOULBURN VIA", 0},  // "VIA" last
      // A locality, then a dependent locality.
      {Country::kDEU, 21, u"BERLIN ZONS", C_LO1 | C_LO2, 2},
      {Country::kDEU, 21, u"ZONS BERLIN", 0},
      // A dependent locality, then a locality.
      {Country::kNZL, 8, u"MOUNT EDEN WELLINGTON", C_LO1 | C_LO2, 2},
      {Country::kNZL, 8, u"WELLINGTON MOUNT EDEN", 0},
      {Country::kTHA, 8, u"\u0E1A\u0E32\u0E07\u0E23\u0E31\u0E01 BANGKOK", 0},  // Thai script
      {Country::kNZL, 25, u"MOUNT EDEN CITY", 0},  // "CITY" must be two units
  });
}

TEST(LocalityPairRulesTest, JoinedLocalitiesBuild) {
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::u16string name;
    std::uint32_t level;
    C localities;
    std::u16string residue;
  } cases[] = {
      {Country::kAUS, 700, u"SYDNEY GOULBURN", u"SYDNEY", 1, C{{u"GOULBURN", 2, C_LO2}}, u""},
      {Country::kAUS, 603, u"COFFS HARBOUR / GOULBURN", u"COFFS HARBOUR", 1,
       C{{u"GOULBURN", 2, C_LO2}}, u""},
      // "VIA" goes to the residue and into neither name.
      {Country::kAUS, 702, u"GOULBURN VIA YASS", u"GOULBURN", 1, C{{u"YASS", 2, C_LO2}}, u"VIA"},
      {Country::kNZL, 8, u"MOUNT EDEN WELLINGTON", u"MOUNT EDEN", 2, C{{u"WELLINGTON", 1, C_LO1}},
       u""},
  };
  for (const auto& c : cases) {
    const Built b = BuildWith(c.country, c.rule, c.text);
    EXPECT_TRUE(b.built) << c.rule;
    EXPECT_EQ(b.name, c.name) << c.rule;
    EXPECT_EQ(b.level, c.level) << c.rule;
    EXPECT_EQ(b.localities, c.localities) << c.rule;
    EXPECT_EQ(b.residues.size(), c.residue.empty() ? 0u : 1u) << c.rule;
    if (!c.residue.empty() && !b.residues.empty()) {
      EXPECT_EQ(b.residues[0].text, c.residue);
    }
  }
}

TEST(LocalityPairRulesTest, NameAloneHasNoPostalCodeOrSlash) {
  CheckRule({
      {Country::kAUS, 601, u"SYDNEY", C_LO1, 1},
      {Country::kNZL, 701, u"WELLINGTON", C_LO1, 1},
      {Country::kAUS, 601, u"SYDNEY 2000", 0},
      {Country::kAUS, 601, u"2000 SYDNEY", 0},
      {Country::kNZL, 701, u"6011 WELLINGTON", 0},
      {Country::kAUS, 601, u"SYDNEY/GOULBURN", 0},
      {Country::kAUS, 601, u"NOWHEREVILLE", 0},
  });
  // No level of its own: the value is written out as a level-1 locality.
  const Built b = BuildWith(Country::kAUS, 601, u"Sydney");
  EXPECT_EQ(b.name, u"Sydney");
  EXPECT_EQ(b.level, 0u);
}

TEST(LocalityPairRulesTest, KoreanLocalitiesSideBySide) {
  // Each half is read by rule 300: the hints are theirs together, the
  // weight their sum.
  CheckRule({{Country::kKOR, 301, u"JONGNO GU SINDANG MYEON", C_LO1 | C_LO2, 2},
             {Country::kKOR, 301, u"SEOUL", 0}});
  const Built b = BuildWith(Country::kKOR, 301, u"JONGNO GU SINDANG MYEON");
  EXPECT_TRUE(b.built);
  EXPECT_EQ(b.name, u"");
  EXPECT_EQ(b.localities, (C{{u"JONGNO GU", kNoLevel, 0}, {u"SINDANG MYEON", kNoLevel, 0}}));
}

TEST(LocalityPairRulesTest, ChildrenStopAtAFullLocalityList) {
  localitytest::CountryParser cp(Country::kAUS, 700);
  TextSegment s = cp.Add(u"SYDNEY GOULBURN");
  GeneralParser& parser = *cp.p.parser;
  GrammarResultSet results(parser.GetAllocator(), s);
  for (int i = 0; i < 6; ++i) results.AddValue(results.LocalityList, s);
  LocalityValue value(parser.GetAllocator(), s);
  const GrammarRule* rule = BuiltInGrammarRuleTables().Find(LocalityGrammar, 700);
  ASSERT_TRUE(parser.EnterGrammar(LocalityGrammar, s));
  EXPECT_TRUE(
      rule->build(s, value, nullptr, &results, parser.GetWorkspace(), parser, cp.p.State()));
  parser.LeaveGrammar(LocalityGrammar);
  EXPECT_EQ(parsetesting::Units(value.Text1()), u"SYDNEY");
  EXPECT_EQ(results.LocalityList.Count(), 6u);
}

TEST(LocalityPairRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  constexpr std::uint32_t kAny = rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityGrammar,
      {R{21, 6, kAny, 2, kAny, 1}, R{8, 6, kAny, 2, kAny, 1}, R{25, 4, kAny, 2, kAny, 1},
       R{301, 1, kAny, 1, 10, 1}, R{600, 6, kAny, 2, kAny, 1}, R{602, 6, kAny, 3, kAny, 1},
       R{603, 6, kAny, 3, kAny, 1}, R{700, 6, kAny, 2, kAny, 1}, R{702, 6, kAny, 3, kAny, 1},
       R{703, 6, kAny, 3, kAny, 1}, R{601, 1, kAny, 1, 10, 1, RULE_KIND_LETTERS},
       R{701, 1, kAny, 1, 10, 1, RULE_KIND_LETTERS}});
}

}  // namespace
}  // namespace QV
