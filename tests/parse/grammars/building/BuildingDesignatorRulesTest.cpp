// The designator-chain rules of Mexican lines (block, lot, building,
// department and kilometre designators with their numbers) and the block
// and unit designators: recognition with the hints and weight each rule
// marks, and the values and result-set entries their builds write.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/countries/RuleIdLists.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using parsetesting::ParserOnRegion;
using parsetesting::Units;

constexpr ElementHintMask kChain = D_BLDG | D_SBLDG;

struct RuleCase {
  std::int32_t country;
  std::int32_t rule;
  std::u16string text;
  std::int32_t score;  // 0: refused
};

// Runs the building grammar with only `c.rule` listed and checks the hint
// word and weight of an accepted line; answers the score (0: refused).
std::int32_t ScoreOf(const RuleCase& c, ElementHintMask hints, std::int32_t weight) {
  ParserOnRegion p(c.country);
  p.SetList(BuildingGrammar, {c.rule});
  p.SetList(HouseNumberGrammar, {});
  TextSegment s = p.AddText(c.text);
  const GrammarRule* rule = BuiltInGrammarRuleTables().Find(BuildingGrammar, c.rule);
  if (rule == nullptr) return -1;
  if (!s.MatchSubGrammar0(rule->passMode, true)) return 0;
  EXPECT_EQ(s.GetHintMask(), hints) << Narrow(c.text);
  EXPECT_EQ(s.GetWeight(), weight) << Narrow(c.text);
  return s.GetScore();
}

void ExpectCases(std::initializer_list<RuleCase> cases, ElementHintMask hints,
                 std::int32_t weight) {
  for (const RuleCase& c : cases) {
    EXPECT_EQ(ScoreOf(c, hints, weight), c.score) << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

std::vector<std::u16string> TextsOf(const auto& list) {
  std::vector<std::u16string> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(Units(list[i].range.GetText(0)));
  return out;
}

using Texts = std::vector<std::u16string>;

struct BuildCase {
  std::int32_t country, rule;
  std::u16string text, name, number, pre;
  std::int32_t attribute;
  Texts houseNumbers, buildings, subBuildings;
};

void ExpectBuilds(std::initializer_list<BuildCase> cases) {
  for (const BuildCase& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(BuildingGrammar, {c.rule});
    p.SetList(HouseNumberGrammar, {});
    TextSegment s = p.AddText(c.text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    BuildingValue value(a, s);
    ASSERT_TRUE(StartSubGrammar0(*p.parser, s, value, nullptr, &results)) << Narrow(c.text);
    EXPECT_EQ(value.GetRuleId(D_BLDG), c.rule) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text1()), c.name) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text2()), c.number) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text3()), c.pre) << Narrow(c.text);
    EXPECT_EQ(Units(value.Text4()), u"") << Narrow(c.text);
    EXPECT_EQ(value.Attribute, c.attribute) << Narrow(c.text);
    EXPECT_EQ(value.ExtraAttribute, 0) << "not the default build: " << Narrow(c.text);
    EXPECT_EQ(TextsOf(results.HouseNumberList), c.houseNumbers) << Narrow(c.text);
    EXPECT_EQ(TextsOf(results.BuildingList), c.buildings) << Narrow(c.text);
    EXPECT_EQ(TextsOf(results.SubBuildingList), c.subBuildings) << Narrow(c.text);
    for (std::uint64_t i = 0; i < results.HouseNumberList.Count(); ++i) {
      EXPECT_EQ(results.HouseNumberList[i].Link, -1);
      EXPECT_EQ(results.HouseNumberList[i].Level, 0x80000000u);
    }
    for (std::uint64_t i = 0; i < results.SubBuildingList.Count(); ++i) {
      EXPECT_EQ(results.SubBuildingList[i].Level, 0x80000000u);
    }
    for (std::uint64_t i = 0; i < results.BuildingList.Count(); ++i) {
      EXPECT_EQ(results.BuildingList[i].Level, 0x80000000u);
    }
  }
}

TEST(BuildingDesignatorRulesTest, RecordsOfTheRules) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      BuildingGrammar, {{100, 4, kAny, 1, 4, 1}, {101, 2, kAny, 1, 2, 1}, {102, 2, kAny, 1, 10, 1}});
}

TEST(BuildingDesignatorRulesTest, ManzanaAndLoteChains) {
  ExpectCases(
      {
          {Country::kMEX, 102, u"12 MZ 5 LT 3", 90},
          {Country::kMEX, 102, u"12 Mz 5 Lt 3", 90},
          {Country::kMEX, 102, u"SMZ 20 MZ 7 LT 14", 90},
          {Country::kMEX, 102, u"MZ 5 A LT 3", 90},   // a letter suffix stays with 5
          {Country::kMEX, 102, u"MZ 5 L 3", 90},      // a lone L starts the lot
          {Country::kMEX, 102, u"MZ 5 D 3", 90},      // a lone D the department
          {Country::kMEX, 102, u"LT 3 12", 90},       // the lot keeps both digit runs
          {Country::kMEX, 102, u"MANZANA 4 LOTE 9", 90},
          {Country::kMEX, 102, u"EDIF 2 DP 301", 90},
          {Country::kMEX, 102, u"KM 7", 90},
          {Country::kMEX, 102, u"MZ 5 LT 3 ED 2 D 4 KM", 90},  // five pieces
          {Country::kMEX, 102, u"MZ 5 LT 3 ED 2 D 4 KM L", 0},  // a sixth is left over
          {Country::kMEX, 102, u"MZ LT", 0},          // no piece ends with a digit
          {Country::kMEX, 102, u"MZ A LT 3", 0},      // a number starts with digits
          {Country::kMEX, 102, u"12 CALLE 5", 0},     // no designator after the number
          {Country::kMEX, 102, u"12", 0},
          {Country::kMEX, 102, u"MZ 5 CALLE", 0},
          {Country::kMEX, 102, u"CALLE MZ 5", 0},
      },
      kChain, 2);
}

TEST(BuildingDesignatorRulesTest, SingleLetterBlockAndLot) {
  ExpectCases(
      {
          {Country::kMEX, 100, u"M 4 L 9", 90},
          {Country::kMEX, 100, u"m 4 l 9", 90},
          {Country::kMEX, 100, u"M 4 L A", 0},
          {Country::kMEX, 100, u"M 4 X 9", 0},
          {Country::kMEX, 100, u"MZ 4 L 9", 0},
          {Country::kMEX, 100, u"M 4 L 9 2", 0},
          {Country::kMEX, 101, u"M 4", 90},
          {Country::kMEX, 101, u"m 4", 90},
          {Country::kMEX, 101, u"M A", 0},
          {Country::kMEX, 101, u"MZ 4", 0},
          {Country::kMEX, 101, u"M 4 5", 0},
      },
      kChain, 2);
}

// A leading house number is taken only where the segment starts its input
// element: inside a longer line the digits belong to no designator.
TEST(BuildingDesignatorRulesTest, HouseNumberOnlyAtTheStartOfTheElement) {
  for (const auto& [text, accepted] :
       {std::pair{u"CALLE 12 MZ 5 LT 3", false}, std::pair{u"CALLE MZ 5 LT 3", true}}) {
    ParserOnRegion p(Country::kMEX);
    p.SetList(BuildingGrammar, {102});
    TextSegment whole = p.AddText(text);
    TextSegment s = TextSegment::ConstructFromRange(TokenRange::ConstructTail(whole, 1));
    ASSERT_FALSE(s.StartsAtOriginStart());
    EXPECT_EQ(s.MatchSubGrammar0(1, true), accepted) << Narrow(text);
  }
}

// Only the Mexican trial order names rule 102, so a try by its id refuses
// elsewhere.
TEST(BuildingDesignatorRulesTest, TryByIdOnlyWhereListed) {
  for (const auto& [country, accepted] :
       {std::pair{Country::kMEX, true}, std::pair{Country::kGBR, false}}) {
    ParserOnRegion p(country);
    p.parser->LoadCountryRuleLists(country);
    TextSegment s = p.AddText(u"12 MZ 5 LT 3");
    std::uint32_t pass = 1;
    EXPECT_EQ(TrySubGrammar0Rule(*p.parser, 102, s, p.State(), pass, true), accepted) << country;
  }
}

TEST(BuildingDesignatorRulesTest, ChainBuilds) {
  ExpectBuilds({
      {Country::kMEX, 102, u"12 MZ 5 LT 3", u"", u"5", u"MZ", 0, {u"12"}, {}, {u"LT 3"}},
      {Country::kMEX, 102, u"SMZ 20 MZ 7 LT 14", u"", u"20", u"SMZ", 0, {}, {u"MZ 7"},
       {u"LT 14"}},
      {Country::kMEX, 102, u"MZ 5 A LT 3 12", u"", u"5 A", u"MZ", 0, {}, {}, {u"LT 3 12"}},
      {Country::kMEX, 102, u"ED 3 D 4 KM 7", u"", u"3", u"ED", 0, {}, {}, {u"D 4", u"KM 7"}},
      {Country::kMEX, 102, u"LT 3 MZ 5", u"", u"5", u"MZ", 0, {}, {}, {u"LT 3"}},
      {Country::kMEX, 100, u"M 4 L 9", u"", u"4", u"M", 0x20, {}, {}, {u"L 9"}},
      {Country::kMEX, 101, u"M 4", u"", u"4", u"M", 0x20, {}, {}, {}},
  });
}

// With the building list full, a second block designator is dropped.
TEST(BuildingDesignatorRulesTest, FullBuildingListDropsTheSecondBlock) {
  ParserOnRegion p(Country::kMEX);
  p.SetList(BuildingGrammar, {102});
  TextSegment s = p.AddText(u"SMZ 20 MZ 7 LT 14");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  while (results.AddValue(results.BuildingList, s) != nullptr) {
  }
  const std::uint64_t full = results.BuildingList.Count();
  BuildingValue value(a, s);
  ASSERT_TRUE(StartSubGrammar0(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(Units(value.Text3()), u"SMZ");
  EXPECT_EQ(results.BuildingList.Count(), full);
  EXPECT_EQ(TextsOf(results.SubBuildingList), Texts{u"LT 14"});
}

TEST(BuildingDesignatorRulesTest, LetteredBlockRecords) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(BuildingGrammar,
                                  {{32, 4, kAny, 2, 3, 1},
                                   {33, 4, kAny, 2, kAny, 1},
                                   {34, 4, kAny, 2, 4, 1},
                                   {38, 6, kAny, 2, kAny, 1},
                                   {39, 6, kAny, 3, 4, 1}});
}

TEST(BuildingDesignatorRulesTest, LetteredBlocks) {
  ExpectCases(
      {
          {Country::kIDN, 32, u"A BLOK", 90},
          {Country::kTUR, 32, u"A12 BLOK", 90},     // a joined letter and number
          {Country::kIDN, 32, u"A 12 BLOK", 0},     // two units before the word
          {Country::kIDN, 32, u"AB BLOK", 0},       // no single letter first
          {Country::kIDN, 32, u"A BLOK 5", 0},      // the word does not end the line
          {Country::kIDN, 32, u"A ZZYZX", 0},       // no building word
          {Country::kIDN, 33, u"A 12 BLOK", 90},
          {Country::kTUR, 33, u"C 5 BLOK", 90},
          {Country::kIDN, 33, u"A B BLOK", 0},      // a letter in the middle
          {Country::kIDN, 33, u"A 12 3 BLOK", 0},   // four tokens
          {Country::kIDN, 33, u"AB 12 BLOK", 0},
          {Country::kTUR, 38, u"A 12 3 BLOK", 90},
          {Country::kTUR, 38, u"A 12 B BLOK", 0},
          {Country::kTUR, 38, u"A 12 BLOK", 0},
          {Country::kCHN, 34, u"TOWER B-12", 100},
          {Country::kCHN, 34, u"TOWER B 12", 100},  // the hyphen is optional for CHN
          {Country::kIDN, 34, u"TOWER B-12", 100},
          {Country::kIDN, 34, u"TOWER B 12", 0},    // elsewhere it is not
          {Country::kIDN, 34, u"TOWER B/12", 0},
          {Country::kCHN, 34, u"TOWER 12 B", 0},
          {Country::kCHN, 34, u"GATE B-12", 0},
          {Country::kIDN, 39, u"BLOK A-12 5", 0},     // not a full stop
          {Country::kIDN, 39, u"BLOK A12 5", 0},      // no separator at all
          {Country::kIDN, 39, u"BLOK A.12 B", 0},
          {Country::kIDN, 39, u"BLOK A.12", 0},
      },
      D_BLDG, 1);
}

TEST(BuildingDesignatorRulesTest, LetteredBlockBuilds) {
  ExpectBuilds({
      {Country::kIDN, 32, u"A BLOK", u"A BLOK", u"", u"", 0, {}, {}, {}},
      {Country::kIDN, 33, u"A 12 BLOK", u"A 12 BLOK", u"", u"", 0, {}, {}, {}},
      {Country::kTUR, 38, u"A 12 3 BLOK", u"A 12 3 BLOK", u"", u"", 0, {}, {}, {}},
      {Country::kCHN, 34, u"TOWER B-12", u"", u"B-12", u"TOWER", 0, {}, {}, {}},
  });
}

// Rule 34's build checks the form again and writes nothing when it fails.
TEST(BuildingDesignatorRulesTest, RuleThirtyFourBuildRefusesOtherForms) {
  ParserOnRegion p(Country::kIDN);
  TextSegment s = p.AddText(u"TOWER B 12");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  BuildingValue value(a, s);
  const GrammarRule* rule = BuiltInGrammarRuleTables().Find(BuildingGrammar, 34);
  ASSERT_NE(rule, nullptr);
  EXPECT_FALSE(rule->build(s, value, nullptr, &results, nullptr, *p.parser, p.State()));
  EXPECT_TRUE(value.IsEmpty());
}

TEST(BuildingDesignatorRulesTest, BlockAndUnitRecords) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(BuildingGrammar, {{133, 4, kAny, 2, kAny, 1},
                                                    {140, 1, kAny, 1, kAny, 2},
                                                    {180, 5, 20, 4, 4, 1}});
}

TEST(BuildingDesignatorRulesTest, BlockCodeNumberAndBuildingWord) {
  ExpectCases(
      {
          {Country::kIDN, 133, u"C 12 TOWER", 90},
          {Country::kIDN, 133, u"C 12 BLOK", 90},
          {Country::kIDN, 133, u"BLOK 12 TOWER", 90},  // a block word
          {Country::kIDN, 133, u"12 5 TOWER", 90},     // a two-character code
          {Country::kIDN, 133, u"123 5 TOWER", 0},
          {Country::kIDN, 133, u"C 12", 0},            // two tokens
          {Country::kIDN, 133, u"C 12 13 TOWER", 0},   // four tokens
          {Country::kIDN, 133, u"C 12 TOWER 5", 0},    // the word does not end the line
          {Country::kIDN, 133, u"C A TOWER", 0},       // no number
          {Country::kIDN, 133, u"C 12 ZZYZX", 0},      // no building word
          {Country::kIDN, 140, u"TOWER SUNRISE", 0},   // no building word of the marked kind
      },
      D_BLDG, 1);
  ExpectCases(
      {
          {Country::kESP, 180, u"BLOQUE A 2 3", 100},
          {Country::kESP, 180, u"BLOQUE AB 2 3", 0},
          {Country::kESP, 180, u"BLOQUE A 2", 0},
          {Country::kESP, 180, u"BLOQUE A 2 3 4", 0},
          {Country::kESP, 180, u"BLOQUE 1 2 3", 0},
          {Country::kESP, 180, u"BLOQUE A B 3", 0},
          {Country::kESP, 180, u"PORTAL A 2 3", 0},
      },
      D_BLDG | D_SBLDG, 3);
}

// No country's trial order, standard or certified, names rule 140.
TEST(BuildingDesignatorRulesTest, RuleOneHundredFortyIsListedNowhere) {
  for (std::int32_t country = 0; country < kRuleIdCountryRows; ++country) {
    for (bool certified : {false, true}) {
      const std::vector<std::int32_t> ids =
          rulelisttest::ListOf(country, BuildingGrammar, certified);
      for (std::int32_t id : ids) EXPECT_NE(FoldRuleId(id), 140) << country;
    }
  }
}

TEST(BuildingDesignatorRulesTest, BlockAndUnitBuilds) {
  ExpectBuilds({
      {Country::kIDN, 133, u"C 12 TOWER", u"C 12 TOWER", u"", u"", 0, {}, {}, {}},
      {Country::kESP, 180, u"BLOQUE A 2 3", u"", u"A", u"BLOQUE", 0x20, {}, {}, {u"2", u"3"}},
  });
}

// Rule 170 over synthetic tables: the real rule, and a rule 7 that takes
// "SUNRISE APARTMENT" as a building, so that the nested reading of the
// building after the unit code is the test's own.
struct UnitCodeParser {
  parsetesting::SyntheticRules rules;
  std::unique_ptr<ParserOnRegion> p;

  UnitCodeParser() {
    const GrammarRule* real = BuiltInGrammarRuleTables().Find(BuildingGrammar, 170);
    if (real == nullptr) throw std::logic_error("rule 170 is not built");
    GrammarRule& r = rules.Add(
        BuildingGrammar, 170,
        [real](TextSegment& s, GeneralParser& parser, GrammarRunState& state, std::uint32_t pass) {
          return real->recognize(s, nullptr, parser, state, pass);
        },
        [real](TextSegment& s, ParseToken& value, GrammarResultSet* results, GeneralParser& parser,
               GrammarRunState& state) {
          return real->build(s, value, nullptr, results, nullptr, parser, state);
        });
    const GrammarRecognizeFunction recognize = r.recognize;
    const GrammarBuildFunction build = r.build;
    r = *real;
    r.recognize = recognize;
    r.build = build;
    rules.Add(BuildingGrammar, 7,
              parsetesting::SyntheticRules::AcceptText(u"SUNRISE APARTMENT", D_BLDG, 90));
    p = std::make_unique<ParserOnRegion>(rules, Country::kMYS);
    p->SetList(BuildingGrammar, {170, 7});
  }
};

TEST(BuildingDesignatorRulesTest, UnitCodeBeforeABuilding) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(BuildingGrammar, {{170, 8, kAny, 3, kAny, 1}});
  const struct {
    std::u16string text;
    bool accepted;
  } cases[] = {
      {u"A-12-3 SUNRISE APARTMENT", true},  // the nested grammar reads the building
      {u"A-12-3 SUNRISE APT", true},         // or the line ends in APT
      {u"#A-12-3 APT", true},
      {u"B1-05-2 SUNRISE APT", true},        // a mixed code
      {u"A-12-3 APT", false},                // two word units: below the rule's bound
      {u"A-12-3 SUNRISE PLAZA", false},
      {u"BLOK-12-3 APT", false},             // a word where the code stands
      {u"A-12 APT", false},                  // too few tokens
      {u"A-B-3 APT", false},                 // no floor number
      {u"A-12-3", false},
  };
  for (const auto& c : cases) {
    UnitCodeParser u;
    TextSegment s = u.p->AddText(c.text);
    EXPECT_EQ(s.MatchSubGrammar0(1, true), c.accepted) << Narrow(c.text);
    if (!c.accepted) continue;
    EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(D_BLDG | D_SBLDG | D_NR));
    EXPECT_EQ(s.GetWeight(), 4);
    EXPECT_EQ(s.GetScore(), 90);
  }
}

TEST(BuildingDesignatorRulesTest, UnitCodeBuildsPiecesOfEachKind) {
  const struct {
    std::u16string text;
    Texts houseNumbers, subBuildings, buildings;
  } cases[] = {
      {u"A-12-3 SUNRISE APARTMENT", {u"A"}, {u"12", u"3"}, {u"SUNRISE APARTMENT"}},
      {u"#A-12-3 APT", {u"#A"}, {u"12", u"3"}, {u"APT"}},
  };
  for (const auto& c : cases) {
    UnitCodeParser u;
    TextSegment s = u.p->AddText(c.text);
    ZBRL::Allocator* a = u.p->parser->GetAllocator();
    GrammarResultSet results(a, s);
    BuildingValue value(a, s);
    ASSERT_TRUE(StartSubGrammar0(*u.p->parser, s, value, nullptr, &results)) << Narrow(c.text);
    EXPECT_EQ(value.GetRuleId(D_BLDG), 170) << Narrow(c.text);
    EXPECT_TRUE(value.IsEmpty()) << Narrow(c.text);
    EXPECT_EQ(TextsOf(results.HouseNumberList), c.houseNumbers) << Narrow(c.text);
    EXPECT_EQ(TextsOf(results.SubBuildingList), c.subBuildings) << Narrow(c.text);
    EXPECT_EQ(TextsOf(results.BuildingList), c.buildings) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
