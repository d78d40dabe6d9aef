/*
 * Checks how a sequence of address lines, each given as a mask of element hints, is measured
 * against a country's rules on what may stand before and after an element. The neighbours found in
 * the lines are collected into a record of the same type as the rules, and the two records are
 * then compared. Inside a record each element has a slot with a before-word and an after-word, and
 * both words are masks of hints.
 */
#include "parse/ElementOrder.h"

#include <gtest/gtest.h>

#include <vector>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;


std::int32_t Violations(std::int32_t country, std::vector<ElementHintMask> lines) {
  lines.insert(lines.begin(), 0);  // values are read from index 1
  ElementOrderRules seen{};
  // The inserted entry is not counted: two lines make a vector of three and pass 2, and an empty
  // list passes 0.
  CollectElementNeighbours(seen, lines.data(), lines.size() - 1);
  return ElementOrderRules::CountViolations(country, seen);
}

// One misplaced pair can count twice. For kUSA, C_LO1 followed by D_ST gives 2, because the
// after-word of the first and the before-word of the second both rule it out.
TEST(ElementOrderTest, CountsTheRulesACombinationBreaks) {
  const struct {
    std::int32_t country;
    std::vector<ElementHintMask> lines;
    std::int32_t violations;
  } cases[] = {
      {kDEU, {C_PC, C_LO1}, 0},
      {kUSA, {C_LO1, C_PC}, 0},
      {kUSA, {C_LO1, D_ST}, 2},
      {kTUR, {C_LO3, D_ST}, 0},
      {kDEU, {C_LO3, D_ST}, 2},
      {kUSA, {C_LO1, C_LO1}, 2},
      {kUSA, {X_RES, R_ORG}, 1},
      {kUSA, {R_ORG, D_ST | D_NR, C_PC | C_LO1, C_CO}, 0},
      {kUSA, {C_CSLL, R_ORG}, 0},  // C_CSLL never counts
      {kUSA, {}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Violations(c.country, c.lines), c.violations)
        << CountryAlpha3Code(c.country) << " " << c.lines.size();
}

TEST(ElementOrderTest, NeighboursTakeTheLastBeforeAndTheFirstAfter) {
  // Line 1 street, line 2 locality, line 3 street again: the street's
  // before-word holds what stands before its last line, its after-word what
  // follows its first line.
  const ElementHintMask lines[] = {0, D_ST, C_LO1, D_ST | D_NR};
  ElementOrderRules seen{};
  CollectElementNeighbours(seen, lines, 3);
  EXPECT_EQ(seen.AllowedBefore(7), D_ST | C_LO1);
  EXPECT_EQ(seen.AllowedAfter(7), C_LO1 | D_ST | D_NR);
  EXPECT_EQ(seen.AllowedBefore(13), D_ST);
  EXPECT_EQ(seen.AllowedAfter(13), D_ST | D_NR);
  EXPECT_EQ(seen.AllowedBefore(9), D_ST | C_LO1);
  EXPECT_EQ(seen.AllowedAfter(9), 0u);
}

TEST(ElementOrderTest, RecordsHoldTheirWords) {
  const ElementOrderRules& d = ElementOrderRules::ForCountry(kDEU);
  const ElementOrderRules& t = ElementOrderRules::ForCountry(kTUR);
  EXPECT_EQ(d.AllowedBefore(0), 0x4E0000u);
  EXPECT_EQ(d.AllowedAfter(3), 0x1CFFFFFu);
  EXPECT_EQ(d.AllowedBefore(5), 0x1CFF000u);
  EXPECT_EQ(d.AllowedAfter(11), 0x181FFFFu);
  EXPECT_EQ(d.AllowedBefore(14), 0x1CFFF3Fu);
  EXPECT_EQ(d.AllowedAfter(18), 0xFFBu);
  EXPECT_EQ(d.AllowedBefore(21), 0x1CFF8FFu);
  EXPECT_EQ(d.AllowedAfter(20), 0x9FFu);
  EXPECT_EQ(d.AllowedBefore(24), 0x1CFF8FFu);
  EXPECT_EQ(d.AllowedAfter(26), 0xFFFu);
  EXPECT_EQ(d.AllowedBefore(7), 0x1CFF000u);
  EXPECT_EQ(t.AllowedBefore(7), 0x4FF020u);
  EXPECT_EQ(t.AllowedAfter(15), 0x8FC3u);
  int differing = 0;
  for (int k = 0; k < kElementOrderWords; ++k) differing += d.words[k] != t.words[k];
  // Two differing words are enough to let C_LO3 stand before D_ST: the pair breaks 2 rules for
  // kDEU and none for kTUR.
  EXPECT_EQ(differing, 2);
  // The addresses are compared, so countries 0 and 250 share the very record that kDEU uses.
  EXPECT_EQ(&ElementOrderRules::ForCountry(0), &d);
  EXPECT_EQ(&ElementOrderRules::ForCountry(250), &d);
}

TEST(ElementOrderTest, HintSlots) {
  // A slot belongs to a single hint bit. An empty mask, the pair 0x3 and a few single bits have
  // none and give -1.
  const struct {
    ElementHintMask hint;
    int slot;
  } cases[] = {{0x20000, 0}, {0x40000, 1}, {0x80000, 2}, {0x400000, 3}, {0x4000, 4},
               {0x2000, 6},  {0x8000, 7},  {0x10000, 9}, {0x1000, 10},  {0x800000, 11},
               {0x800, 12},  {0x80, 13},   {0x4, 18},    {0x100, 19},   {0x400, 21},
               {0x2, 25},    {0x1, 26},    {0x100000, -1}, {0x200000, -1}, {0x1000000, -1},
               {0x3, -1},    {0, -1}};
  for (const auto& c : cases) EXPECT_EQ(ElementOrderSlotOf(c.hint), c.slot) << std::hex << c.hint;
  const ElementOrderRules& r = ElementOrderRules::ForCountry(kUSA);
  // The words of all hints in the mask are joined with OR, here to 0xFFF; X_RES and C_CSLL add
  // nothing.
  EXPECT_EQ(AllowedAfterAll(r, C_LO1 | C_PC), 0xF03u | 0xFFFu);
  EXPECT_EQ(AllowedBeforeAll(r, X_RES | C_CSLL), 0u);
}

}  // namespace
}  // namespace QV
