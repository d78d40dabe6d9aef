/*
 * Checks the steps that adjust a parse lattice for New Zealand, Ecuador and Austria. A lattice
 * holds alternatives per address line, and each alternative has hints, a kind, a score and a rule
 * id at the same index, so a step that removes or rewrites one has to keep these arrays in line.
 * Lines and alternatives count from 1. The tests fill a lattice, run one step and read the arrays
 * and the answer.
 */
#include "parse/grammars/finishing/CountryLatticeSteps.h"

#include <gtest/gtest.h>

#include <vector>

#include "CheckFixture.h"
#include "LatticeTesting.h"
#include "parse/ElementHints.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using latticetesting::Alt;
using latticetesting::Fill;
using latticetesting::Hints;
using latticetesting::Segment;
using latticetesting::Word;
using V = std::vector<std::uint32_t>;

TEST(CountryLatticeStepsTest, NewZealandRecipientScores) {
  ParseCandidate c;
  Fill(c, {{{R_CNT}, {R_CNT | R_ORG}}, {{R_ORG}, {R_CNT}}, {{C_LO1}}});
  EXPECT_EQ(RaiseNewZealandRecipientScores(c, 3), 1);
  EXPECT_EQ(c.EntryScores[1][1], 80);
  EXPECT_EQ(c.EntryScores[1][2], 50);
  EXPECT_EQ(c.EntryScores[2][1], 80);
  EXPECT_EQ(c.EntryScores[2][2], 50);

  Fill(c, {{{R_CNT}}, {{R_ORG}}, {{C_LO1}}});
  c.EntryCounts[1] = 2;  // re-applied alternatives: line 1 is left
  RaiseNewZealandRecipientScores(c, 3);
  EXPECT_EQ(c.EntryScores[1][1], 50);
  EXPECT_EQ(c.EntryScores[2][1], 80);

  // With two lines no score rises, yet the answer is still 1, so the answer does not tell whether
  // a score changed.
  Fill(c, {{{R_CNT}}, {{R_ORG}}});
  EXPECT_EQ(RaiseNewZealandRecipientScores(c, 2), 1);
  EXPECT_EQ(c.EntryScores[2][1], 50);
  ParseCandidate empty;
  EXPECT_EQ(RaiseNewZealandRecipientScores(empty, 3), 0);
}

TEST(CountryLatticeStepsTest, EcuadorDropsTheProvinceReadings) {
  ParseCandidate c;
  Fill(c, {{{D_ST}}, {{C_PV1, KIND_PROVINCE, 70, 3}, {C_LO1, KIND_LOCALITY, 60, 4},
                      {C_PV2 | C_LO2, 0, 10, 5}, {C_PC, C_PC, 40, 6}}});
  EXPECT_EQ(DropEcuadorProvinceAlternatives(c), 1);
  EXPECT_EQ(Hints(c, 2), (V{C_LO1, C_PC}));
  // C_LO2 came in with the dropped third alternative, so the word can hold a bit that no remaining
  // alternative has.
  EXPECT_EQ(Word(c, 2), C_LO1 | C_PC | C_LO2);  // the word loses its province bits only
  // Kinds, scores and rule ids move with their hints.
  EXPECT_EQ(c.EntryFlags[2][1], static_cast<std::int32_t>(KIND_LOCALITY));
  EXPECT_EQ(c.EntryScores[2][1], 60);
  EXPECT_EQ(c.EntryWords[2][1], 4);
  EXPECT_EQ(c.EntryScores[2][2], 40);
  EXPECT_EQ(c.EntryWords[2][2], 6);

  // A locality-only line and no province-only line: nothing changes.
  Fill(c, {{{C_LO2}}, {{C_PV1}, {C_LO1}}});
  EXPECT_EQ(DropEcuadorProvinceAlternatives(c), 0);
  EXPECT_EQ(Hints(c, 2), (V{C_PV1, C_LO1}));
  // With a province-only line as well it acts.
  Fill(c, {{{C_LO2}}, {{C_PV1}, {C_LO1}}, {{C_PV2}}});
  EXPECT_EQ(DropEcuadorProvinceAlternatives(c), 1);
  EXPECT_EQ(Hints(c, 2), V{C_LO1});
}

// The step acts when the first street line has a number, the second has none and holds the word
// "ST", and no line is a confirmed locality. Each of the other cases breaks one of these
// conditions.
TEST(CountryLatticeStepsTest, AustriaReadsASanktStreetAsTheLocality) {
  const struct {
    const char* what;
    const char16_t* second;
    std::vector<Segment> lattice;
    int answer;
  } cases[] = {
      {"second numbered", u"ST POELTEN", {{{D_ST}}, {{D_ST | D_NR}}}, 0},
      {"first numbered", u"ST POELTEN", {{{D_ST | D_NR}}, {{D_ST}}}, 1},
      {"no number", u"ST POELTEN", {{{D_ST}}, {{D_ST}}}, 0},
      {"no ST", u"HAUPTSTRASSE", {{{D_ST | D_NR}}, {{D_ST}}}, 0},
      {"a confirmed locality", u"ST POELTEN",
       {{{D_ST | D_NR}}, {{D_ST}}, {{C_LO1, KIND_LOCALITY, 90, 7}}}, 0},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kAUT);
    LineGroup& group = f.Workspace().FormattedLines;
    // The entry over the base range takes index 0, so that the pieces added next have the same
    // indexes as the lattice lines, which start at 1.
    group.Lines.Emplace(group.Lines.GetBaseRange());
    group.Lines.Emplace(f.Piece(u"MARIAHILFER STRASSE 5"));
    group.Lines.Emplace(f.Piece(c.second));
    group.Lines.Emplace(f.Piece(u"WIEN"));
    Fill(group.FirstCandidate(), c.lattice);
    EXPECT_EQ(FinishAustria(f.Workspace()), c.answer) << c.what;
    if (c.answer == 0) continue;
    const ParseCandidate& lattice = group.Candidates[0];
    EXPECT_EQ(Hints(lattice, 2), V{C_LO1}) << c.what;
    EXPECT_EQ(lattice.EntryFlags[2][1], static_cast<std::int32_t>(C_LO1));
    EXPECT_EQ(Word(lattice, 0), D_ST | D_NR | C_LO1);
  }
}

}  // namespace
}  // namespace QV
