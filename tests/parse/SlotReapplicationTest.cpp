/*
 * Drives ReapplySubGrammars over small line groups built by hand, with synthetic rules in place of
 * real grammars. A test registers its rules, calls Start to build the parser and workspace for a
 * country, fills slots through Line, and calls Run on the group's first candidate. The outcome is
 * read back from that candidate's arrays, where the first index is the slot. Within HintRecords,
 * entry 0 of a slot is the union of its hints and its readings follow from entry 1. Some tests
 * seed readings first, to see which filled slots are tried again and which are left.
 */
#include "parse/SlotReapplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;

class SlotReapplicationTest : public ::testing::Test {
 protected:
  // The country goes both to the parser and to the workspace. `whole` is taken before text is
  // added, so it serves as a base for empty placeholders and not as a range over the lines.
  void Start(std::int32_t country) {
    p = std::make_unique<ParserOnRegion>(rules, country);
    whole = TokenRange::ConstructWhole(p->parser->GetTokenizer());
    ws = std::make_unique<ParseWorkspace>(p->region.get(), whole);
    ws->CountryIndex = country;
  }
  // Adds a line to the group, permitted everything of `zones`.
  void Line(LineGroup& g, const std::u16string& text, std::int32_t zones) {
    // Index 0 of a group is not a text slot. The first call puts an empty range there, so the
    // first text lands at index 1 and `Count() - 1` is its slot number: after two calls the count
    // is 3 and the slots are 1 and 2.
    if (g.Lines.Count() == 0) g.Lines.Emplace(TokenRange::ConstructSub(whole, 0, 0));
    g.Lines.Emplace(p->AddText(text));
    ParseCandidate& c = g.FirstCandidate();
    const auto k = static_cast<std::int32_t>(g.Lines.Count() - 1);
    c.Zones[k] = zones;
    // With every hint bit expected, the expectation excludes nothing, and `zones` is what
    // restricts the slot.
    c.ExpectedHints[k] = ~0u;
  }
  int Run(LineGroup& g, std::int32_t mode, std::uint32_t pass) {
    return ReapplySubGrammars(*p->parser, *ws, g.KindCode, g.FirstCandidate(), g.Lines, mode, pass);
  }
  // Members are destroyed in reverse order: the workspace goes first, then the parser whose region
  // it was built on, then the rules the parser was given. Keep this order of declaration.
  SyntheticRules rules;
  std::unique_ptr<ParserOnRegion> p;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
};

TEST_F(SlotReapplicationTest, AGroupWithoutSlotsIsLeftAlone) {
  Start(Country::kDEU);
  ws->DeliveryLines.Lines.Emplace(whole);
  ws->DeliveryLines.FirstCandidate();
  // Mode 6 with pass 2 is the combination that hands out a default street below. A group holding
  // nothing but entry 0 gets none, and the result is 0.
  EXPECT_EQ(Run(ws->DeliveryLines, 6, 2), 0);
  EXPECT_EQ(ws->DeliveryLines.Candidates[0].HintRecords[1][1], 0);
}

TEST_F(SlotReapplicationTest, OneFormattedSlotWithPostalCodeAndStreetTriesTheBuilding) {
  int calls = 0;
  rules.Add(BuildingGrammar, 5, SyntheticRules::Counting(calls, true, D_BLDG));
  Start(Country::kDEU);
  p->SetList(BuildingGrammar, {5});
  // The input lists need an entry each, for a postal code and a street. With those two supplied
  // separately, the one formatted slot is tried as a building.
  ws->Input.PostalCodeList.AppendNew();
  ws->Input.StreetList.AppendNew();
  Line(ws->FormattedLines, u"HAUS A", 7);
  EXPECT_EQ(Run(ws->FormattedLines, 6, 1), 1);
  EXPECT_EQ(calls, 1);
  const ParseCandidate& c = ws->FormattedLines.Candidates[0];
  EXPECT_EQ(c.HintRecords[1][1], static_cast<std::int32_t>(D_BLDG));
  EXPECT_EQ(c.EntryFlags[1][1], 8192);
  EXPECT_EQ(c.EntryCounts[1], 1);
  // The zone found is the kind bit of the hint: KindsOfHints gives 2 for a D_ hint.
  EXPECT_EQ(c.FoundZones[1], 2);
}

TEST_F(SlotReapplicationTest, ADeliverySlotNoGrammarTakesGetsTheDefaultStreetInPassTwo) {
  Start(Country::kDEU);
  Line(ws->DeliveryLines, u"XYZ", 2);
  // Pass 1 must leave the slot empty. The default is a last resort of pass 2, so running both
  // passes on the same group shows which of them fills it.
  Run(ws->DeliveryLines, 6, 1);
  EXPECT_EQ(ws->DeliveryLines.Candidates[0].HintRecords[1][1], 0);
  Run(ws->DeliveryLines, 6, 2);
  const ParseCandidate& c = ws->DeliveryLines.Candidates[0];
  EXPECT_EQ(c.HintRecords[1][1], static_cast<std::int32_t>(D_ST));
  EXPECT_EQ(c.EntryScores[1][1], kDefaultStreetScore);
  EXPECT_EQ(c.EntryFlags[1][1], 0x8000);
  // Entry 0 of slot 0 gathers hints for the whole candidate, so a slot's new reading has to show
  // up there as well.
  EXPECT_EQ(c.HintRecords[0][0] & D_ST, static_cast<std::int32_t>(D_ST));
}

TEST_F(SlotReapplicationTest, ABareHouseNumberWithoutAPostalCodeAfterItIsTriedAsOne) {
  rules.Add(PostalCodeGrammar, 3, SyntheticRules::AcceptText(u"", C_PC, 95));
  Start(Country::kDEU);
  p->SetList(PostalCodeGrammar, {3});
  Line(ws->FormattedLines, u"MAIN ST", 7);
  Line(ws->FormattedLines, u"10115", 7);
  ParseCandidate& c = ws->FormattedLines.FirstCandidate();
  // A seeded reading is written twice, as the slot's union at entry 0 and as its first reading at
  // entry 1.
  c.HintRecords[1][0] = c.HintRecords[1][1] = D_ST;
  c.HintRecords[2][0] = c.HintRecords[2][1] = D_NR;
  Run(ws->FormattedLines, 0, 1);
  EXPECT_EQ(c.HintRecords[2][1], static_cast<std::int32_t>(D_NR));
  // The new reading is added behind the house number and does not replace it: entry 1 stays D_NR,
  // entry 2 becomes C_PC, and the union at entry 0 grows to both.
  EXPECT_EQ(c.HintRecords[2][2], static_cast<std::int32_t>(C_PC));
  EXPECT_EQ(c.EntryFlags[2][2], 2048);
  EXPECT_EQ(c.HintRecords[2][0], static_cast<std::int32_t>(D_NR | C_PC));
  // The street slot holds a reading and is left.
  EXPECT_EQ(c.HintRecords[1][2], 0);
}

TEST_F(SlotReapplicationTest, AttnMakesAContactAndGbrBuildingsAreTriedAsStreets) {
  int streetCalls = 0;
  rules.Add(StreetGrammar, 7, SyntheticRules::Counting(streetCalls, false));
  Start(Country::kGBR);
  p->SetList(StreetGrammar, {7});
  // No contact rule is registered here, so the R_CNT reading of this line comes from the word ATTN
  // and not from a grammar.
  Line(ws->DeliveryLines, u"ATTN SMITH", 3);
  Line(ws->DeliveryLines, u"ROSE HOUSE", 3);
  ParseCandidate& c = ws->DeliveryLines.FirstCandidate();
  c.HintRecords[2][0] = c.HintRecords[2][1] = D_BLDG;
  Run(ws->DeliveryLines, 0, 1);
  EXPECT_EQ(c.HintRecords[1][1], static_cast<std::int32_t>(R_CNT));
  EXPECT_EQ(c.EntryFlags[1][1], 0x80000);
  // The street rule counts its call and refuses. One call shows that the slot already read as a
  // building was still offered to the street grammar.
  EXPECT_EQ(streetCalls, 1);
}

// A New Zealand line ending in a street type misspelt ("QUEEN STRET",
// QUEEN a contact word) is no recipient's: the recipient grammars are not
// tried on it, so the street's reading of its line is left. A name line,
// or the same line elsewhere, is tried.
TEST_F(SlotReapplicationTest, ANewZealandLineEndingInAMisspeltStreetTypeIsNoRecipient) {
  const struct {
    std::int32_t country;
    const char16_t* line;
    bool tried;
  } cases[] = {{Country::kNZL, u"QUEEN STRET", false},
               {Country::kNZL, u"COURTENAY PALCE", false},
               {Country::kNZL, u"QUEEN SMITH", true},
               {Country::kNZL, u"STRET", true},
               {Country::kAUS, u"QUEEN STRET", true}};
  int calls = 0;
  rules.Add(ContactGrammar, 4, SyntheticRules::Counting(calls, true, R_CNT));
  for (const auto& c : cases) {
    // The rule is registered once and keeps counting into the same variable, so the count starts
    // over for each row.
    calls = 0;
    ws.reset();  // before the parser whose region holds it
    Start(c.country);
    p->SetList(ContactGrammar, {4});
    Line(ws->FormattedLines, c.line, 1);
    Run(ws->FormattedLines, 0, 1);
    // The iterator-pair constructor narrows each char16_t to char, which keeps the message
    // readable because the lines are plain ASCII.
    EXPECT_EQ(calls > 0, c.tried) << std::string(c.line, c.line + std::char_traits<char16_t>::length(c.line));
    const ParseCandidate& cand = ws->FormattedLines.Candidates[0];
    EXPECT_EQ(cand.HintRecords[1][1] == static_cast<std::int32_t>(R_CNT), c.tried);
  }
}

// A street line whose only street reading also splits off a unit: the
// reading is the slot's when it is confident and claims nothing but the
// street, its number and the unit.
TEST_F(SlotReapplicationTest, AConfidentStreetReadingWithAUnitIsTaken) {
  // The widest set of hints that is still accepted. Each refused row departs from the taken one in
  // a single respect: the second has the same hints but scores 90, the third scores 100 but adds
  // D_BLDG.
  constexpr ElementHintMask kWithUnit = D_ST | D_NR | D_SBLDG;
  const struct {
    const char16_t* line;
    ElementHintMask hints;
    std::int32_t score;
    bool taken;
  } cases[] = {
      {u"12/345 GEORGE ST", kWithUnit, 100, true},
      {u"5 BLOCK A", kWithUnit, 90, false},
      {u"123/45 MOO 6", kWithUnit | D_BLDG, 100, false},
  };
  // The ids run 10, 11, 12 in row order and must match the list set below. Each rule accepts its
  // own row's text.
  std::int32_t id = 10;
  for (const auto& t : cases) {
    rules.Add(StreetGrammar, id++, SyntheticRules::AcceptText(t.line, t.hints, t.score));
  }
  Start(Country::kAUS);
  p->SetList(StreetGrammar, {10, 11, 12});
  for (const auto& t : cases) Line(ws->DeliveryLines, t.line, 2);
  Run(ws->DeliveryLines, 0, 1);
  const ParseCandidate& c = ws->DeliveryLines.Candidates[0];
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const std::size_t k = i + 1;
    if (cases[i].taken) {
      EXPECT_EQ(c.HintRecords[k][1], static_cast<std::int32_t>(cases[i].hints));
      EXPECT_EQ(c.EntryFlags[k][1], 0x8000);
      EXPECT_EQ(c.EntryScores[k][1], cases[i].score);
    } else {
      EXPECT_EQ(c.HintRecords[k][1], 0);
    }
  }
}

TEST_F(SlotReapplicationTest, LocalityReadingsSplitByLevel) {
  // One rule result carrying two locality levels becomes two readings of the slot, C_LO1 at entry
  // 1 and C_LO2 at entry 2, and the second keeps the score of 80.
  rules.Add(LocalityGrammar, 2, SyntheticRules::AcceptText(u"", C_LO1 | C_LO2, 80));
  Start(Country::kDEU);
  p->SetList(LocalityGrammar, {2});
  Line(ws->FormattedLines, u"BERLIN MITTE", 4);
  Line(ws->FormattedLines, u"X", 0);
  Run(ws->FormattedLines, 0, 1);
  const ParseCandidate& c = ws->FormattedLines.Candidates[0];
  EXPECT_EQ(c.HintRecords[1][1], static_cast<std::int32_t>(C_LO1));
  EXPECT_EQ(c.HintRecords[1][2], static_cast<std::int32_t>(C_LO2));
  EXPECT_EQ(c.EntryFlags[1][1], 252);
  EXPECT_EQ(c.EntryScores[1][2], 80);
  // The other slot permits nothing and stays without an element.
  EXPECT_EQ(c.EmptySlotCount, 1);
}

TEST(SlotKindsTest, KindsOfHints) {
  // The result is a mask with a bit for each kind, not a count: four hints of four kinds give 1 +
  // 2 + 4 + 8 = 15, while the single D_NR gives 2.
  EXPECT_EQ(KindsOfHints(R_FCT | D_SDI | C_PC | X_RES), 15);
  EXPECT_EQ(KindsOfHints(D_NR), 2);
  EXPECT_EQ(KindsOfHints(0), 0);
}

}  // namespace
}  // namespace QV
