/*
 * Exercises the functions that search and edit one slot of a ParseCandidate. Place 0 of a slot's
 * HintRecords holds the combined mask of its alternatives, which start at place 1. Tags, rules and
 * scores lie in parallel arrays under the same index, so an edit has to keep these arrays and the
 * combined mask in step. An alternative covers a wanted mask when it contains all of its bits.
 */
#include "parse/SlotAlternative.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace QV {
namespace {

// One alternative in the form the cases write it; Fill spreads its fields over the parallel
// arrays.
struct Alt {
  ElementHintMask hints;
  std::int32_t tag;
  std::int32_t rule;
  std::int32_t score;
};

// Writes the alternatives from place 1 on and their combined mask to place 0. Places behind the
// last one given are not cleared, so a slot should be filled while it is still empty.
void Fill(ParseCandidate& c, int slot, std::initializer_list<Alt> alts) {
  int j = 1;
  std::int32_t combined = 0;
  for (const Alt& a : alts) {
    c.HintRecords[slot][j] = static_cast<std::int32_t>(a.hints);
    c.EntryFlags[slot][j] = a.tag;
    c.EntryWords[slot][j] = a.rule;
    c.EntryScores[slot][j] = a.score;
    combined |= static_cast<std::int32_t>(a.hints);
    ++j;
  }
  c.HintRecords[slot][0] = combined;
}

TEST(SlotAlternativeTest, SearchesMatchExactlyOrByCover) {
  ParseCandidate c;
  Fill(c, 3, {{D_ST, 1, 11, 0}, {D_ST | D_NR, 2, 12, 0}});
  EXPECT_FALSE(SlotHasAlternative(c, 3, D_NR));
  EXPECT_TRUE(SlotHasAlternative(c, 3, D_ST | D_NR));
  EXPECT_TRUE(SlotHasCoveringAlternative(c, 3, D_NR));
  // Both alternatives cover D_ST and the first one is returned. D_NR is covered by the second
  // alone.
  EXPECT_EQ(FindCoveringAlternative(c, 3, D_ST), 1);
  EXPECT_EQ(FindCoveringAlternative(c, 3, D_NR), 2);
  // A bit outside the combined mask is found nowhere.
  EXPECT_EQ(FindCoveringAlternative(c, 3, D_ST | C_PC), -1);
  // The starting value 77 shows that the output is written in both outcomes, with 0 when nothing
  // covers the mask.
  ElementHintMask out = 77;
  GetCoveringAlternative(out, c, 3, D_NR);
  EXPECT_EQ(out, D_ST | D_NR);
  GetCoveringAlternative(out, c, 3, C_PC);
  EXPECT_EQ(out, 0u);
}

// C_PC stands in the eleventh alternative alone, so finding it proves that the search reaches that
// far.
TEST(SlotAlternativeTest, TheEleventhAlternativeIsSearchedAndNothingPastIt) {
  ParseCandidate c;
  Fill(c, 21, {{D_ST, 0, 0, 0}, {D_ST, 0, 0, 0}, {D_ST, 0, 0, 0}, {D_ST, 0, 0, 0},
               {D_ST, 0, 0, 0}, {D_ST, 0, 0, 0}, {D_ST, 0, 0, 0}, {D_ST, 0, 0, 0},
               {D_ST, 0, 0, 0}, {D_ST, 0, 0, 0}, {D_ST | C_PC, 0, 0, 0}});
  EXPECT_EQ(FindCoveringAlternative(c, 21, C_PC), 11);
  EXPECT_EQ(FindCoveringAlternative(c, 21, D_NR), -1);
  // Slots outside 1 to 21 read as empty and are never written.
  for (int slot : {0, 22, 40, -1}) {
    // Any mask covers 0, so the -1 here comes from the slot number and not from the wanted hints.
    EXPECT_EQ(FindCoveringAlternative(c, slot, 0), -1) << slot;
    NarrowSlot(c, slot, D_NR, 0);
    RemoveCoveringAlternative(c, slot, 0);
  }
  EXPECT_EQ(c.HintRecords[0][0], 0);
}

TEST(SlotAlternativeTest, NarrowingKeepsOneAlternative) {
  ParseCandidate c;
  Fill(c, 2, {{D_ST, 5, 50, 0}, {D_NR | D_BLDG, 6, 60, 0}, {C_PC, 7, 70, 0}});
  // The last argument selects the alternative and the third one becomes its new mask. D_NR selects
  // the second alternative, whose tag 6 and rule 60 move to place 1, while its D_BLDG bit is lost.
  NarrowSlot(c, 2, D_NR, D_NR);
  EXPECT_EQ(c.HintRecords[2][0], static_cast<std::int32_t>(D_NR));
  EXPECT_EQ(c.HintRecords[2][1], static_cast<std::int32_t>(D_NR));
  EXPECT_EQ(c.HintRecords[2][2], 0);
  EXPECT_EQ(c.EntryFlags[2][1], 6);
  EXPECT_EQ(c.EntryWords[2][1], 60);

  // With no covering alternative the slot still gets the new mask. The mask then serves as the tag
  // as well, and the rule is 0.
  NarrowSlot(c, 2, R_ORG, C_PC);  // nothing covers C_PC any more
  EXPECT_EQ(c.HintRecords[2][1], static_cast<std::int32_t>(R_ORG));
  EXPECT_EQ(c.EntryFlags[2][1], static_cast<std::int32_t>(R_ORG));
  EXPECT_EQ(c.EntryWords[2][1], 0);

  Fill(c, 4, {{D_ST, 5, 50, 0}, {D_NR | D_BLDG, 6, 60, 0}});
  // Here the chosen alternative keeps its whole mask, so D_NR remains beside the requested D_BLDG.
  NarrowSlotToCovering(c, 4, D_BLDG);
  EXPECT_EQ(c.HintRecords[4][0], static_cast<std::int32_t>(D_NR | D_BLDG));
  EXPECT_EQ(c.HintRecords[4][1], static_cast<std::int32_t>(D_NR | D_BLDG));
  EXPECT_EQ(c.HintRecords[4][2], 0);
  EXPECT_EQ(c.EntryFlags[4][1], 6);
  EXPECT_EQ(c.EntryWords[4][1], 60);
  // Nothing covering: the slot stays as it was.
  NarrowSlotToCovering(c, 4, C_PC);
  EXPECT_EQ(c.HintRecords[4][1], static_cast<std::int32_t>(D_NR | D_BLDG));
}

TEST(SlotAlternativeTest, RemovalMovesTagsAndRulesButNotScores) {
  ParseCandidate c;
  Fill(c, 5, {{D_ST, 1, 10, 80}, {D_NR, 2, 20, 60}, {C_PC, 3, 30, 40}});
  RemoveCoveringAlternative(c, 5, D_ST);
  EXPECT_EQ(c.HintRecords[5][0], static_cast<std::int32_t>(D_NR | C_PC));
  EXPECT_EQ(c.HintRecords[5][1], static_cast<std::int32_t>(D_NR));
  EXPECT_EQ(c.HintRecords[5][2], static_cast<std::int32_t>(C_PC));
  EXPECT_EQ(c.HintRecords[5][3], 0);
  EXPECT_EQ(c.EntryFlags[5][1], 2);
  EXPECT_EQ(c.EntryWords[5][2], 30);
  // The scores keep their places while the alternatives move up: D_NR came with 60 and now stands
  // beside 80. After a removal a score must not be read as that of the alternative at the same
  // index.
  EXPECT_EQ(c.EntryScores[5][1], 80);
  EXPECT_EQ(c.EntryScores[5][2], 60);
  // Nothing covers: nothing moves, the combined mask is recomputed.
  c.HintRecords[5][0] = -1;
  // With all bits set the combined mask cannot rule out R_ORG, so the alternatives themselves have
  // to show that none covers it.
  RemoveCoveringAlternative(c, 5, R_ORG);
  EXPECT_EQ(c.HintRecords[5][0], static_cast<std::int32_t>(D_NR | C_PC));
  EXPECT_EQ(c.HintRecords[5][1], static_cast<std::int32_t>(D_NR));
}

}  // namespace
}  // namespace QV
