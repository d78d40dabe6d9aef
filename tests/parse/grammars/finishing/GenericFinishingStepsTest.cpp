/*
 * Checks the steps that repair an ambiguous parse lattice after the grammars have run. The first
 * tests write a small lattice straight into a ParseCandidate with Fill, call one step, and read
 * the segment back with Alternatives or compare the whole candidate byte by byte. The fixture
 * tests also need a parser, a workspace and text lines, because there the step draws on grammar
 * matches recorded for each line; Start must run before Segments, and Segments before Memo. The
 * last two tests go through FinishForCountry, which picks the steps by country.
 */
#include "parse/grammars/finishing/GenericFinishingSteps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "parse/CountryFinishing.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;

// One reading of a segment. A rule of 0 stands for an unconfirmed reading, which several steps
// treat differently from a confirmed one. The kind is given separately only where it differs from
// the hint, as in {C_LO1, 3, 0xfc}.
struct Alt {
  std::uint32_t hint;
  std::int32_t rule = 0;
  std::uint32_t kind = 0;  // the hint when 0
};
using Lattice = std::vector<std::vector<Alt>>;

// Segments and alternatives both count from 1 in the candidate, since index 0 holds summaries:
// slot 0 of a row is the OR of its alternatives, and slot 0 of row 0 is the OR of all rows. For
// {{D_ST | D_NR}}, {{D_NR}, {D_SBLDG}} row 2 gets D_NR | D_SBLDG in slot 0, then D_NR and D_SBLDG
// in slots 1 and 2.
void Fill(ParseCandidate& c, const Lattice& segments) {
  // Tests refill the same candidate with lattices of other sizes, so leftovers of a longer one
  // must go first.
  c.Reset();
  std::uint32_t all = 0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const auto s = static_cast<std::int32_t>(i + 1);
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < segments[i].size(); ++k) {
      const Alt& a = segments[i][k];
      c.HintRecords[s][k + 1] = static_cast<std::int32_t>(a.hint);
      c.EntryFlags[s][k + 1] = static_cast<std::int32_t>(a.kind != 0 ? a.kind : a.hint);
      c.EntryWords[s][k + 1] = a.rule;
      word |= a.hint;
    }
    c.HintRecords[s][0] = static_cast<std::int32_t>(word);
    all |= word;
  }
  c.HintRecords[0][0] = static_cast<std::int32_t>(all);
}

// The alternatives of segment s up to the ending 0.
std::vector<std::uint32_t> Alternatives(const ParseCandidate& c, std::int32_t s) {
  std::vector<std::uint32_t> out;
  for (int k = 1; k <= ParseCandidate::kMaxEntries && c.HintRecords[s][k] != 0; ++k) {
    out.push_back(static_cast<std::uint32_t>(c.HintRecords[s][k]));
  }
  return out;
}

// Kinds are matched whole, not bit by bit, and 15 is the answer for anything unlisted. So C_CO |
// C_ISO gives 1 while C_CO alone gives 15, and 0xfc gives 9 while the single level C_LO1 gives 15.
TEST(GenericFinishingStepsTest, ClassOfElementKindIsByExactValue) {
  const struct {
    std::uint32_t kind;
    std::int32_t cls;
  } cases[] = {{D_BLDG, 0},  {C_CO | C_ISO, 1}, {C_CO, 15},        {R_CNT, 2},   {C_CSLL, 3},
               {D_DS, 4},    {R_DEP, 5},        {R_FCT, 6},        {D_ST, 7},    {D_SBLDG, 8},
               {0xfc, 9},    {C_LO1, 15},       {D_NR, 10},        {R_ORG, 11},  {C_PC, 12},
               {0x700, 13},  {C_PV1, 15},       {X_RES, 14},       {0, 15},      {D_ST | D_NR, 15}};
  for (const auto& c : cases) {
    EXPECT_EQ(ClassOfElementKind(static_cast<std::int32_t>(c.kind)), c.cls) << std::hex << c.kind;
  }
}

struct SubBuildingCase {
  const char* name;
  Lattice lattice;
  int result;
  std::int32_t changed;  // the segment that became a sub-building, 0 none
};

// Runs `step` on each case: either the lattice is unchanged or segment
// `changed` is one sub-building alternative of kind sub-building, rule 0.
template <std::size_t N>
void RunSubBuildingCases(int (*step)(ParseCandidate&), const SubBuildingCase (&cases)[N]) {
  for (const auto& t : cases) {
    ParseCandidate c;
    Fill(c, t.lattice);
    // The copy is taken after Fill, so a case with no change can demand that every field kept its
    // bytes, not just the hints.
    const ParseCandidate before = c;
    EXPECT_EQ(step(c), t.result) << t.name;
    if (t.changed == 0) {
      EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0) << t.name;
      continue;
    }
    // One entry must be left even if the segment had several, so {D_NR}, {D_SBLDG} shrinks to
    // D_SBLDG alone. Other segments are not compared in a case that changes something.
    EXPECT_EQ(Alternatives(c, t.changed), std::vector<std::uint32_t>{D_SBLDG}) << t.name;
    EXPECT_EQ(c.HintRecords[t.changed][0], static_cast<std::int32_t>(D_SBLDG)) << t.name;
    for (int k : {0, 1}) {
      EXPECT_EQ(c.EntryFlags[t.changed][k], static_cast<std::int32_t>(D_SBLDG)) << t.name;
      EXPECT_EQ(c.EntryWords[t.changed][k], 0) << t.name;
    }
  }
}

// The step needs a street with number somewhere, before or after, and takes the last segment that
// offers a bare D_NR. A C_PC alternative in the same or a later segment blocks it, even when
// combined with another bit as in C_PC | C_LO1.
TEST(GenericFinishingStepsTest, TrailingBareNumberBecomesSubBuilding) {
  const SubBuildingCase cases[] = {
      {"street with number, later bare number",
       {{{D_ST | D_NR, 151}}, {{D_NR}, {D_SBLDG}}, {{C_LO1, 5}}}, 1, 2},
      {"the last of two bare numbers", {{{D_NR}}, {{D_ST | D_NR, 151}}, {{D_NR}}}, 1, 3},
      {"no street with number anywhere", {{{D_ST, 151}}, {{D_NR}}}, 0, 0},
      {"postal alternative after the number", {{{D_ST | D_NR}}, {{D_NR}}, {{C_PC | C_LO1}}}, 0, 0},
      {"postal alternative in the same segment", {{{D_ST | D_NR}}, {{D_NR}, {C_PC}}}, 0, 0},
      {"number with more bits is not bare", {{{D_ST | D_NR}}, {{D_NR | D_SBLDG}}}, 0, 0},
  };
  RunSubBuildingCases(&MarkTrailingNumberAsSubBuilding, cases);
}

// The repeat counts only when it comes from rule 151 or 152; the first street with number may come
// from another rule, such as 123 or 90. A confirmed element of another type in between (C_PC with
// rule 4) makes the search start over, whereas the same element with rule 0 is passed over.
TEST(GenericFinishingStepsTest, RepeatedStreetNumberBecomesSubBuilding) {
  const SubBuildingCase cases[] = {
      {"single street with number", {{{D_ST | D_NR, 151}}, {{C_LO1}}}, 0, 0},
      {"second by rule 152", {{{D_ST | D_NR, 123}}, {{D_ST | D_NR, 152}}}, 1, 2},
      {"second in the same segment", {{{D_ST | D_NR, 90}, {D_ST | D_NR, 151}}, {{C_PC}}}, 1, 1},
      {"second by another rule", {{{D_ST | D_NR, 151}}, {{D_ST | D_NR, 123}}}, 0, 0},
      {"confirmed element between resets",
       {{{D_ST | D_NR, 151}}, {{C_PC, 4}}, {{D_ST | D_NR, 151}}}, 0, 0},
      {"unconfirmed element between does not reset",
       {{{D_ST | D_NR, 151}}, {{C_PC}}, {{D_ST | D_NR, 151}}}, 1, 3},
  };
  RunSubBuildingCases(&MarkRepeatedStreetNumberAsSubBuilding, cases);
}

TEST(GenericFinishingStepsTest, SurplusStreetSegmentBecomesNextLocalityLevel) {
  ParseCandidate c;
  // Two plain street segments after a locality of level 1: the second
  // becomes a dependent locality on the locality line.
  Fill(c, {{{C_LO1, 3, 0xfc}}, {{D_ST, 151}}, {{D_ST, 153}}});
  EXPECT_EQ(DemoteSurplusStreetSegment(c), 1);
  EXPECT_EQ(Alternatives(c, 3), std::vector<std::uint32_t>{C_LO2});
  EXPECT_EQ(c.EntryFlags[3][1], static_cast<std::int32_t>(C_LO2));
  EXPECT_EQ(c.EntryWords[3][1], 0);
  EXPECT_EQ(c.Zones[3], 4);
  EXPECT_EQ(c.FoundZones[3], 4);
  EXPECT_EQ(Alternatives(c, 2), std::vector<std::uint32_t>{D_ST});

  // Level 1 and 2 seen (and 3): the next level is 4.
  Fill(c, {{{C_LO1 | C_LO2 | C_LO3, 3, 0xfc}}, {{D_ST, 151}}, {{D_ST, 156}}});
  EXPECT_EQ(DemoteSurplusStreetSegment(c), 1);
  EXPECT_EQ(Alternatives(c, 3), std::vector<std::uint32_t>{C_LO4});

  // The surplus segment has other alternatives: only the street one goes.
  Fill(c, {{{D_ST, 151}}, {{D_ST, 152}, {D_BLDG, 9}}});
  EXPECT_EQ(DemoteSurplusStreetSegment(c), 1);
  EXPECT_EQ(Alternatives(c, 2), std::vector<std::uint32_t>{D_BLDG});
  // Rule 9 moves together with its alternative from slot 2 to slot 1, so the rows of hints and
  // rules stay aligned.
  EXPECT_EQ(c.EntryWords[2][1], 9);

  // One plain street before a street of another rule: it stays (it is
  // not after the other); with a second alternative it loses the street.
  Fill(c, {{{D_ST, 151}}, {{D_ST, 122}}});
  // The answer is 1 here although the street alternative stays, so a result of 1 does not prove
  // that the lattice changed.
  EXPECT_EQ(DemoteSurplusStreetSegment(c), 1);
  EXPECT_EQ(Alternatives(c, 1), std::vector<std::uint32_t>{D_ST});
  Fill(c, {{{D_ST, 151}, {D_NR, 0}}, {{D_ST, 122}}});
  EXPECT_EQ(DemoteSurplusStreetSegment(c), 1);
  EXPECT_EQ(Alternatives(c, 1), std::vector<std::uint32_t>{D_NR});

  // A lone plain street segment, or streets that are not confirmed.
  for (const Lattice& l : {Lattice{{{D_ST, 151}}, {{C_LO1, 2}}},
                           Lattice{{{D_ST, 151}}, {{D_ST, 0}}},
                           Lattice{{{D_ST, 151, D_BLDG}}, {{D_ST, 152}}}}) {
    Fill(c, l);
    ParseCandidate before = c;
    EXPECT_EQ(DemoteSurplusStreetSegment(c), 0);
    EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0);
  }
}

class FinishingWorkspaceTest : public ::testing::Test {
 protected:
  // Can be called again within one test to switch country; each call replaces parser, whole range
  // and workspace in an order that keeps the ranges valid.
  void Start(std::int32_t country) {
    ws.reset();  // before the parser its ranges belong to
    p = std::make_unique<ParserOnRegion>(country);
    // Rebuilt, not assigned: an assigned range keeps its old token store.
    whole.emplace(TokenRange::ConstructWhole(p->parser->GetTokenizer()));
    ws = std::make_unique<ParseWorkspace>(p->region.get(), *whole);
    ws->CountryIndex = country;
  }
  // Adds segments of the given texts to the formatted lines.
  void Segments(LineGroup& g, const std::vector<std::u16string>& texts) {
    // An empty range fills index 0, so that the texts land at 1 and up, matching the segment
    // numbers of the lattice.
    g.Lines.Emplace(TokenRange::ConstructSub(*whole, 0, 0));
    for (const auto& t : texts) g.Lines.Emplace(p->AddText(t));
  }
  // Records a grammar success of hint `hint` over segment s of the group.
  void Memo(LineGroup& g, std::uint64_t s, std::int32_t grammar, ElementHintMask hint) {
    // The success is recorded through a copy of the line's range, and the step still finds it
    // later when it looks at the line itself.
    TokenRange r = g.Lines[s];
    r.AddHint(hint, 1);
    r.SetScore(1, 90, 0);
    r.RecordGrammarSuccess(grammar, 1, 5, 2, 1);
  }
  // Members are destroyed in reverse order, so ws and whole go before the parser they depend on.
  // Keep this declaration order.
  std::unique_ptr<ParserOnRegion> p;
  std::optional<TokenRange> whole;
  std::unique_ptr<ParseWorkspace> ws;
};

// Segment 1 is confirmed by rule 151 and stays; the others have rule 0 and are open to a recorded
// match.
TEST_F(FinishingWorkspaceTest, UnconfirmedSegmentsTakeTheirBestMemoisedMatch) {
  Start(Country::kDEU);
  LineGroup& g = ws->FormattedLines;
  Segments(g, {u"BERLINER STR 12", u"10115", u"10115 BERLIN", u"POSTFACH 12", u"HAUS 4", u"99"});
  Fill(g.FirstCandidate(), {{{D_ST | D_NR, 151}}, {{X_RES}}, {{X_RES}}, {{X_RES}},
                            {{X_RES | C_LO1}, {D_NR}}, {{X_RES}}});
  Memo(g, 2, PostalCodeGrammar, C_PC);
  Memo(g, 3, PostalCodeGrammar, C_PC);
  Memo(g, 4, DeliveryServiceGrammar, D_DS);
  Memo(g, 5, BuildingGrammar, D_BLDG);
  Memo(g, 6, HouseNumberGrammar, D_NR);  // a bare house number is never taken
  EXPECT_EQ(FinishUnconfirmedSegments(*ws), 1);
  const ParseCandidate& c = g.Candidates[0];
  EXPECT_EQ(Alternatives(c, 1), std::vector<std::uint32_t>{D_ST | D_NR});
  EXPECT_EQ(Alternatives(c, 2), std::vector<std::uint32_t>{C_PC});
  // The same postal grammar match gives C_PC for the lone 10115 but C_CSLL for 10115 BERLIN, where
  // more text follows the code.
  EXPECT_EQ(Alternatives(c, 3), std::vector<std::uint32_t>{C_CSLL});
  EXPECT_EQ(Alternatives(c, 4), std::vector<std::uint32_t>{D_DS});
  // Outside GBR the building rebuild keeps only the delivery bits.
  EXPECT_EQ(c.HintRecords[5][0], static_cast<std::int32_t>(D_NR));
  // Slot 0 keeps D_NR while the list of alternatives is empty, so the summary and the list can
  // disagree after this rebuild.
  EXPECT_EQ(Alternatives(c, 5), std::vector<std::uint32_t>{});
  EXPECT_EQ(Alternatives(c, 6), std::vector<std::uint32_t>{X_RES});
}

// With C_LO1 already confirmed, the two-word postal line is not turned into C_CSLL as it is in the
// test above, and nothing changes, hence the answer 0.
TEST_F(FinishingWorkspaceTest, ConfirmedLocalityKeepsALongPostalSegment) {
  Start(Country::kDEU);
  LineGroup& g = ws->FormattedLines;
  Segments(g, {u"BERLIN", u"10115 MITTE", u"10117"});
  Fill(g.FirstCandidate(), {{{C_LO1, 4, 0xfc}}, {{X_RES}}, {{X_RES}}});
  Memo(g, 2, PostalCodeGrammar, C_PC);
  Memo(g, 3, LocalityGrammar, C_LO1);  // adds nothing to the confirmed hints
  EXPECT_EQ(FinishUnconfirmedSegments(*ws), 0);
  EXPECT_EQ(Alternatives(g.Candidates[0], 2), std::vector<std::uint32_t>{X_RES});
  EXPECT_EQ(Alternatives(g.Candidates[0], 3), std::vector<std::uint32_t>{X_RES});
}

TEST_F(FinishingWorkspaceTest, BritishRebuildKeepsLocalitiesAndFillsTheRow) {
  Start(Country::kGBR);
  LineGroup& g = ws->FormattedLines;
  Segments(g, {u"TOWER 12", u"HIGH STREET"});
  const std::uint32_t all = 0xfc | C_PV1 | C_PV2 | C_PV3 | D_ST | D_BLDG | D_SBLDG | D_NR;
  ParseCandidate& c = g.FirstCandidate();
  Fill(c, {{{all}}, {{X_RES | C_LO2}}});
  // The rebuild has to overwrite this slot; the expected list has C_LO5 there.
  c.HintRecords[1][2] = 77;  // a stale word past the alternatives
  Memo(g, 1, BuildingGrammar, D_BLDG);
  Memo(g, 2, StreetGrammar, D_ST);
  EXPECT_EQ(FinishUnconfirmedSegments(*ws), 0);
  // Alternatives come out in this fixed order, localities first from level 6 down to 1. C_PV3 and
  // D_NR are in the summary word but get no alternative of their own.
  const std::vector<std::uint32_t> eleven = {C_LO6, C_LO5, C_LO4, C_LO3, C_LO2,  C_LO1,
                                             C_PV1, C_PV2, D_ST,  D_BLDG, D_SBLDG};
  EXPECT_EQ(Alternatives(c, 1), eleven);
  EXPECT_EQ(c.HintRecords[1][0], static_cast<std::int32_t>(all));
  // The recorded street match is not taken: the locality bit survives, X_RES goes, and D_ST is not
  // added.
  EXPECT_EQ(Alternatives(c, 2), (std::vector<std::uint32_t>{C_LO2}));
}

TEST_F(FinishingWorkspaceTest, WrappersWorkOnTheDeliveryLinesWhenTheFormattedAreEmpty) {
  Start(Country::kDEU);
  Fill(ws->DeliveryLines.FirstCandidate(), {{{D_ST | D_NR, 151}}, {{D_NR}}});
  EXPECT_EQ(FinishForCountry(*ws, *p->parser), 0);  // nothing for A, the rest 1
  EXPECT_EQ(ws->FormattedLines.CandidateCount, 1u);
  EXPECT_EQ(Alternatives(ws->DeliveryLines.Candidates[0], 2), std::vector<std::uint32_t>{D_SBLDG});
}

// Under DEU the same lattice would have its bare number turned into a sub-building, as the test
// above shows on the delivery lines. Here the answer is 1 with not one byte changed, so the result
// again says nothing about a change.
TEST_F(FinishingWorkspaceTest, FranceAndTaiwanRunNoStep) {
  for (std::int32_t country : {Country::kFRA, Country::kTWN}) {
    Start(country);
    Fill(ws->FormattedLines.FirstCandidate(), {{{D_ST | D_NR, 151}}, {{D_NR}}});
    const ParseCandidate before = ws->FormattedLines.Candidates[0];
    EXPECT_EQ(FinishForCountry(*ws, *p->parser), 1);
    EXPECT_EQ(std::memcmp(&ws->FormattedLines.Candidates[0], &before, sizeof before), 0);
  }
}

}  // namespace
}  // namespace QV
