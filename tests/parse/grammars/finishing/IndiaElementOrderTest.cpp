/*
 * Tests the element-order tables and the steps that use them on a lattice, where row 0 holds the
 * union of all hints and rows 1 and up hold one address line each. The steps are tried alone
 * first: aligning the segment words to the order, writing those words back into the alternatives,
 * and filling lines without hints. FinishIndiaElementOrder is then run on a workspace, so that its
 * result shows the steps combined. Lattices are built with Fill and read back with Hints and Word.
 */
#include "parse/grammars/finishing/IndiaElementOrder.h"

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
using latticetesting::Word;
using V = std::vector<std::uint32_t>;

TEST(ElementOrderTableTest, TheThreeRecords) {
  const ElementOrderRecord& ind = ElementOrderTable(Country::kIND);
  // Entries 0 and 2 hold the same bit, so a hint can have more than one place in the order and a
  // search by bit need not give a single index.
  EXPECT_EQ(ind.Order[0], 0x80000);
  EXPECT_EQ(ind.Order[1], 0x20000);
  EXPECT_EQ(ind.Order[2], 0x80000);
  EXPECT_EQ(ind.Order[3], 0x800000);
  EXPECT_EQ(ind.Order[40], static_cast<std::int32_t>(C_CO));
  EXPECT_EQ(ind.GroupMasks[12], 0x840);
  EXPECT_EQ(ind.GroupMasks[16], 3);
  const ElementOrderRecord& other = ElementOrderTable(Country::kDEU);
  // The addresses are compared, not the contents: DEU, 0 and 5000 share one record, so an index
  // without a record of its own still yields a valid reference.
  EXPECT_EQ(&other, &ElementOrderTable(0));
  EXPECT_EQ(&other, &ElementOrderTable(5000));
  EXPECT_EQ(other.Order[0], static_cast<std::int32_t>(R_ORG));
  EXPECT_EQ(other.Order[37], static_cast<std::int32_t>(C_CO));
  // The order is shorter than India's: C_CO stands at 37 here, at 40 for India and at 18 for CHE,
  // and the entry after it is 0 here and for CHE.
  EXPECT_EQ(other.Order[38], 0);
  EXPECT_EQ(other.FillOrder[15], static_cast<std::int32_t>(R_CNT));
  EXPECT_EQ(other.FillOrder[16], 0);
  EXPECT_EQ(other.FillAllowed[0], 0);
  EXPECT_EQ(other.FillTokenKind[2], 2);
  const ElementOrderRecord& che = ElementOrderTable(Country::kCHE);
  EXPECT_EQ(che.Order[18], static_cast<std::int32_t>(C_CO));
  EXPECT_EQ(che.Order[19], 0);
  EXPECT_EQ(che.FillOrder[4], static_cast<std::int32_t>(D_ST));
  EXPECT_EQ(che.GroupMasks[3], 0x1e000);
  EXPECT_EQ(che.GroupMasks[6], 0);
}

TEST(IndiaElementOrderTest, AlignmentKeepsHintsInAddressOrder) {
  const ElementOrderRecord& r = ElementOrderTable(Country::kIND);
  ParseCandidate c;
  Fill(c, {{{R_CNT}}, {{D_ST | D_NR}}, {{C_PC | C_LO1}}, {{C_PV1}}});
  // Index 0 of the words is the union's place and stays 0; segments start at 1. Only segment 1
  // breaks the address order, by naming a province above the street line.
  SegmentWords w = {0, R_CNT | C_PV1, D_ST | D_NR, C_PC | C_LO1, C_PV1};
  EXPECT_EQ(AlignSegmentsToElementOrder(w, 4, c, r), 1);
  EXPECT_EQ(w[4], C_PV1);
  EXPECT_EQ(w[3], C_PC | C_LO1);
  EXPECT_EQ(w[2], D_ST | D_NR);
  // The province is below everything kept so far: only the contact stays.
  EXPECT_EQ(w[1], R_CNT);
}

TEST(IndiaElementOrderTest, AStrongCountryEntryGivesTheOtherCountryBit) {
  const ElementOrderRecord& r = ElementOrderTable(Country::kIND);
  ParseCandidate c;
  Fill(c, {{{D_ST}}, {{C_CO, 0, 80}}});
  // Fill writes scores from column 1 on, so column 0 of the segment is set by hand. The country
  // alternative in column 1 scores 80, and from it the word C_PV1 gains C_ISO.
  c.EntryScores[2][0] = 0;
  SegmentWords w = {0, D_ST, C_PV1};
  AlignSegmentsToElementOrder(w, 2, c, r);
  EXPECT_EQ(w[2], C_PV1 | C_ISO);  // C_CO itself was never in the word
}

TEST(IndiaElementOrderTest, WriteBackKeepsSharingAlternatives) {
  ParseCandidate c;
  Fill(c, {{{D_ST, D_ST, 70, 5}, {C_LO2 | C_PC, 0xfc, 60, 9}, {R_ORG}}, {{R_CNT}}});
  // Segment 1's word shares C_PC with the second alternative only, so D_ST and R_ORG are dropped.
  // The survivor moves to slot 1 with its score 60 and rule 9, and C_LO2 in it becomes C_LO1.
  SegmentWords w = {0, C_LO1 | C_PC, D_NR};
  EXPECT_EQ(WriteBackSegmentHints(w, 2, c), 1);
  EXPECT_EQ(Hints(c, 1), V{C_LO1 | C_PC});  // its locality level replaced
  EXPECT_EQ(c.EntryScores[1][1], 60);
  EXPECT_EQ(c.EntryWords[1][1], 9);
  // A score of -1 marks the first slot after the kept alternatives, so the old entries behind it
  // no longer count.
  EXPECT_EQ(c.EntryScores[1][2], -1);
  EXPECT_EQ(Hints(c, 2), V{D_NR});  // nothing kept: the word itself
  EXPECT_EQ(c.EntryScores[2][1], -1);
  // The union in row 0 is rebuilt from the new words; R_CNT and R_ORG from the old alternatives
  // must be gone from it.
  EXPECT_EQ(Word(c, 0), C_LO1 | C_PC | D_NR);
}

TEST(IndiaElementOrderTest, EmptyLinesAreFilledFromTheBottomUp) {
  const struct {
    std::vector<const char16_t*> lines;  // the last one holds the postal code
    V filled;                            // the hint words of the lines above it
  } cases[] = {
      // Above the postal code (fill entry 2) come C_LO1, then C_LO2.
      {{u"SHANTI", u"CHENNAI", u"600001"}, {C_LO2, C_LO1}},
      // A line of digits only fits no further entry and uses them all up.
      {{u"SHANTI", u"12", u"CHENNAI", u"600001"}, {0, 0, C_LO1}},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kIND);
    LineGroup& group = f.Workspace().FormattedLines;
    // Lattice rows count lines from 1, so a leading entry makes Lines[s] the text of segment s.
    group.Lines.Emplace(group.Lines.GetBaseRange());  // the leading entry
    for (const char16_t* text : c.lines) group.Lines.Emplace(f.Piece(text));
    ParseCandidate& lattice = group.FirstCandidate();
    // All segments but the last stay without alternatives, which gives them hint word 0, the mark
    // of a line to fill. The last one, C_PC, is the anchor the filling climbs from.
    std::vector<latticetesting::Segment> segments(c.lines.size());
    segments.back() = {{C_PC}};
    Fill(lattice, segments);
    const auto n = static_cast<std::int32_t>(c.lines.size());
    EXPECT_EQ(FillEmptySegments(n, ElementOrderTable(Country::kIND), group, lattice), 1);
    V words;
    // The loop stops before n because segment n holds the given postal code. In the second row,
    // reading upward, CHENNAI takes C_LO1, 12 fits nothing, and SHANTI then finds no entry left.
    for (std::int32_t s = 1; s < n; ++s) words.push_back(Word(lattice, static_cast<std::size_t>(s)));
    EXPECT_EQ(words, c.filled);
    for (std::int32_t s = 1; s < n; ++s) {
      // Filled entries carry the fixed score 30, below the 50 that Fill gives by default, while
      // lines left at 0 are not checked for a score.
      if (Word(lattice, static_cast<std::size_t>(s)) != 0) {
        EXPECT_EQ(lattice.EntryScores[s][1], 30);
      }
    }
  }
}

TEST(IndiaElementOrderTest, TheWholeStepOnTheWorkspace) {
  CheckFixture f(Country::kIND);
  LineGroup& group = f.Workspace().FormattedLines;
  group.Lines.Emplace(group.Lines.GetBaseRange());
  for (const char16_t* text : {u"12 MG ROAD", u"BANGALORE 560001", u"KARNATAKA"}) {
    group.Lines.Emplace(f.Piece(text));
  }
  Fill(group.FirstCandidate(), {{{D_ST | D_NR}, {C_LO2}}, {{C_LO1 | C_PC}}, {{C_PV1}, {C_LO1}}});
  EXPECT_EQ(FinishIndiaElementOrder(f.Workspace()), 1);
  const ParseCandidate& c = group.Candidates[0];
  // Localities are counted from the bottom: the state line's locality
  // reading takes level 1, the PIN line's level 2; the street line's
  // locality reading (level 3 by then) leaves it.
  EXPECT_EQ(Hints(c, 3), (V{C_PV1, C_LO1}));
  // The line came in as C_LO1 | C_PC; only its locality level moves, and the postal code bit in
  // the same alternative is kept.
  EXPECT_EQ(Hints(c, 2), V{C_LO2 | C_PC});
  EXPECT_EQ(Hints(c, 1), V{D_ST | D_NR});
  EXPECT_EQ(Word(c, 0), C_PV1 | C_LO1 | C_LO2 | C_PC | D_ST | D_NR);

  CheckFixture g(Country::kIND);
  g.Workspace().FormattedLines.FirstCandidate().HintRecords[0][0] = D_ST;
  EXPECT_EQ(FinishIndiaElementOrder(g.Workspace()), 1);
  // No line was added, so the preset union D_ST has no segment behind it. The step must rewrite
  // row 0 to 0 and still return 1.
  EXPECT_EQ(Word(g.Workspace().FormattedLines.Candidates[0], 0), 0u);
}

}  // namespace
}  // namespace QV
