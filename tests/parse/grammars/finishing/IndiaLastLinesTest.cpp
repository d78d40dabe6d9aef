/*
 * Checks how NarrowIndianLastLines cuts down the alternatives of the lines at the foot of an
 * Indian address. Working up from the last line that is not a country line, it settles on
 * province, postal code and locality readings. Bit 8 is set in the caller's flags when the state
 * rules apply, and the return value is 1 in the cases where locality, house number or delivery
 * rules change the lattice instead.
 */
#include "parse/grammars/finishing/IndiaLastLines.h"

#include <gtest/gtest.h>

#include <vector>

#include "LatticeTesting.h"
#include "parse/ElementHints.h"

namespace QV {
namespace {

using latticetesting::Alt;
using latticetesting::Fill;
using latticetesting::Hints;
using latticetesting::Word;
using V = std::vector<std::uint32_t>;

TEST(IndiaLastLinesTest, ADistrictAndStateNarrowTheLastLine) {
  ParseCandidate c;
  Fill(c, {{{D_ST}}, {{C_LO2}, {C_PV2}}, {{C_PV2, C_PV2, 50, 7}, {C_PV3}}});
  std::uint32_t flags = 0;
  EXPECT_EQ(NarrowIndianLastLines(c, 3, flags), 0);
  EXPECT_EQ(flags, 8u);
  // Both readings, C_PV2 and C_PV3, give way to a single C_PV1, since the last line is the top
  // province level. The line above keeps its two alternatives.
  EXPECT_EQ(Hints(c, 3), V{C_PV1});
  EXPECT_EQ(Word(c, 3), C_PV1);
  EXPECT_EQ(c.EntryWords[3][1], 7);  // the rule of the alternative it came from
  EXPECT_EQ(Hints(c, 2), (V{C_LO2, C_PV2}));
}

TEST(IndiaLastLinesTest, AStateWithItsPinCode) {
  ParseCandidate c;
  Fill(c, {{{D_ST}}, {{C_LO1}, {C_LO2}}, {{C_PC}, {C_PV2}}, {{C_PV1}}});
  std::uint32_t flags = 0;
  NarrowIndianLastLines(c, 4, flags);
  EXPECT_EQ(flags, 8u);
  EXPECT_EQ(Hints(c, 4), V{C_PV1});
  // The postal code and province alternatives are merged into one entry with both bits, not
  // reduced to one of them.
  EXPECT_EQ(Hints(c, 3), V{C_PC | C_PV2});
  // The line above the street has neither locality nor province: C_LO1.
  EXPECT_EQ(Hints(c, 2), V{C_LO1});
  EXPECT_EQ(Hints(c, 1), V{D_ST});

  // Three lines: the line above is row 0, the union, which has provinces.
  Fill(c, {{{C_LO1}, {C_LO2}}, {{C_PC}, {C_PV2}}, {{C_PV1}}});
  // Fill resets the lattice but flags still holds 8 from the first call, so it is not checked
  // again here.
  NarrowIndianLastLines(c, 3, flags);
  EXPECT_EQ(Hints(c, 1), V{C_PV3});
}

TEST(IndiaLastLinesTest, ALocalityWithItsPinCode) {
  ParseCandidate c;
  Fill(c, {{{C_PV2}, {C_LO3}}, {{C_LO2}, {C_PV1}}, {{C_PC}, {C_LO1}}, {{C_PV1}, {C_PV2}}});
  std::uint32_t flags = 0;
  NarrowIndianLastLines(c, 4, flags);
  EXPECT_EQ(Hints(c, 4), V{C_PV1});
  EXPECT_EQ(Hints(c, 3), V{C_PC | C_LO1});
  EXPECT_EQ(Hints(c, 2), V{C_PV2});
  EXPECT_EQ(Hints(c, 1), V{C_PV3});
}

TEST(IndiaLastLinesTest, TrailingCountryLinesAreSkipped) {
  ParseCandidate c;
  Fill(c, {{{D_ST}}, {{C_PV2}, {C_PV3}}, {{C_CO | C_ISO}}});
  std::uint32_t flags = 0;
  NarrowIndianLastLines(c, 3, flags);
  EXPECT_EQ(flags, 8u);
  EXPECT_EQ(Hints(c, 2), V{C_PV1});
  EXPECT_EQ(Hints(c, 3), V{C_CO | C_ISO});

  Fill(c, {{{C_CO}}});
  flags = 0;
  EXPECT_EQ(NarrowIndianLastLines(c, 1, flags), 0);
  EXPECT_EQ(flags, 0u);
}

TEST(IndiaLastLinesTest, FullLocalityLinesAreRenumbered) {
  ParseCandidate c;
  Fill(c, {{{KIND_LOCALITY}}, {{D_ST}}, {{KIND_LOCALITY}, {C_PC}}});
  std::uint32_t flags = 0;
  EXPECT_EQ(NarrowIndianLastLines(c, 3, flags), 1);
  EXPECT_EQ(flags, 0u);
  // The C_PC alternative of this line is dropped along with the renumbering.
  EXPECT_EQ(Hints(c, 3), V{KIND_LOCALITY});  // the lowest takes all six levels
  EXPECT_EQ(Hints(c, 1), V{C_LO6});          // the next only the last
  EXPECT_EQ(Hints(c, 2), V{D_ST});
}

TEST(IndiaLastLinesTest, HouseNumberAndDeliveryHintSegments) {
  ParseCandidate c;
  Fill(c, {{{D_ST}, {D_NR}}, {{D_NR}, {C_PC}}, {{D_ST}, {D_ST | D_SDI}}, {{C_LO1}}});
  std::uint32_t flags = 0;
  EXPECT_EQ(NarrowIndianLastLines(c, 4, flags), 1);
  EXPECT_EQ(Hints(c, 1), V{D_NR});
  EXPECT_EQ(Hints(c, 2), (V{D_NR, C_PC}));  // an exact postal code keeps them all
  // The plain D_ST reading goes when another alternative of the segment also carries D_SDI.
  EXPECT_EQ(Hints(c, 3), V{D_ST | D_SDI});
}

TEST(IndiaLastLinesTest, AnEmptyLatticeIsLeftAlone) {
  ParseCandidate c;
  std::uint32_t flags = 0;
  EXPECT_EQ(NarrowIndianLastLines(c, 0, flags), 0);
  // A count of 3 over a lattice that was never filled must also end without a change.
  EXPECT_EQ(NarrowIndianLastLines(c, 3, flags), 0);
  EXPECT_EQ(flags, 0u);
}

}  // namespace
}  // namespace QV
