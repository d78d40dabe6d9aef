/*
 * Tests how two street lines in a lattice are told apart by turning one of them into a building.
 * House numbers and any building reading already present decide which line changes. Each row fills
 * a lattice, runs the resolver, and then checks the changed line's hints, its stored entry and the
 * word at index 0.
 */
#include "parse/grammars/finishing/StreetAndBuildingSegments.h"

#include <gtest/gtest.h>

#include <vector>

#include "LatticeTesting.h"
#include "parse/ElementHints.h"

namespace QV {
namespace {

using latticetesting::Fill;
using latticetesting::Hints;
using latticetesting::Segment;
using latticetesting::Word;
using V = std::vector<std::uint32_t>;

// The street without the number gives way when only one has it; when both have one, the second
// changes and keeps its number bit. An existing building reading on the first street's own line
// makes that line change instead.
TEST(StreetAndBuildingSegmentsTest, WhichStreetBecomesTheBuilding) {
  const struct {
    const char* what;
    std::vector<Segment> lattice;
    int answer;
    std::size_t segment;
    V hints;
  } cases[] = {
      {"only the first has the number",
       {{{D_ST | D_NR, D_ST, 90, 4}}, {{D_ST, D_ST, 90, 5}}, {{C_LO1}}}, 1, 2, V{D_BLDG}},
      {"a building only at the first street",
       {{{D_BLDG}, {D_ST | D_NR}}, {{D_ST}}, {{C_LO1}}}, 1, 1, V{D_BLDG, D_BLDG | D_NR}},
      {"a building below the first street",
       {{{D_ST | D_NR}}, {{D_BLDG}}, {{D_ST}}, {{C_LO1}}}, 1, 3, V{D_BLDG}},
      {"only the second has the number", {{{D_ST}}, {{D_ST | D_NR}}, {{C_LO1}}}, 1, 1, V{D_BLDG}},
      {"both numbered", {{{D_ST | D_NR}}, {{D_ST | D_NR}}, {{C_LO1}}}, 1, 2, V{D_BLDG | D_NR}},
      {"one street", {{{D_ST}}, {{C_LO1}}}, 0, 1, V{D_ST}},
      // A street line that may be the locality is passed over.
      {"the second may be the locality", {{{D_ST}}, {{D_ST}, {C_LO1}}}, 0, 2, V{D_ST, C_LO1}},
  };
  for (const auto& c : cases) {
    ParseCandidate lattice;
    Fill(lattice, c.lattice);
    EXPECT_EQ(ResolveTwoStreetSegments(lattice), c.answer) << c.what;
    EXPECT_EQ(Hints(lattice, c.segment), c.hints) << c.what;
    if (c.answer == 0) continue;
    const std::uint32_t building = c.hints.back();
    // Alternatives count from 1, so the size of the expected list is also the index of its last
    // reading, the one that was turned.
    const std::size_t k = c.hints.size();
    EXPECT_EQ(lattice.EntryFlags[c.segment][k], static_cast<std::int32_t>(D_BLDG)) << c.what;
    // The entry's rule is cleared: in the first row the second street came in with rule 5 and must
    // end with 0.
    EXPECT_EQ(lattice.EntryWords[c.segment][k], 0) << c.what;
    EXPECT_NE(Word(lattice, c.segment) & building, 0u) << c.what;
    EXPECT_EQ(Word(lattice, 0) & D_BLDG, static_cast<std::uint32_t>(D_BLDG)) << c.what;
  }
}

}  // namespace
}  // namespace QV
