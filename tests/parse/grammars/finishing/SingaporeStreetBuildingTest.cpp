/*
 * Tests how a line that reads equally well as street and building is settled from the rest of the
 * lattice. Rows fill a lattice with alternatives, run the resolver, and compare its answer and the
 * hints left on each line. A second test looks at the stored entry behind the surviving reading.
 */
#include "parse/grammars/finishing/SingaporeStreetBuilding.h"

#include <gtest/gtest.h>

#include <vector>

#include "LatticeTesting.h"
#include "parse/ElementHints.h"

namespace QV {
namespace {

using latticetesting::Alt;
using latticetesting::Fill;
using latticetesting::Hints;
using latticetesting::Segment;
using V = std::vector<std::uint32_t>;

// A line read as a street by rule 16 and as a building by rule 18.
const Segment kPair = {{D_ST, D_ST, 80, 16}, {D_BLDG, D_BLDG, 80, 100018}};

// A lone pair becomes the street, but turns into the building when another line is already a
// street. Of two pairs, the first becomes the building and the second the street. The answer is 1
// when something was resolved and 0 otherwise.
TEST(SingaporeStreetBuildingTest, PairLines) {
  const struct {
    const char* what;
    std::vector<Segment> lattice;
    int answer;
    std::vector<V> hints;
  } cases[] = {
      {"one pair alone", {kPair, {{C_LO1}}}, 1, {V{D_ST}, V{C_LO1}}},
      {"one pair and another street", {kPair, {{D_ST, D_ST, 80, 7}}}, 1, {V{D_BLDG}, V{D_ST}}},
      {"two pairs", {kPair, {{C_PC}}, kPair}, 1, {V{D_BLDG}, V{C_PC}, V{D_ST}}},
      {"no pair", {{{D_ST, D_ST, 80, 16}}, {{D_BLDG, D_BLDG, 80, 18}}}, 0, {V{D_ST}, V{D_BLDG}}},
      // An unconfirmed reading does not count.
      {"unconfirmed", {{{D_ST, D_ST, 80, 16}, {D_BLDG, D_BLDG, 80, 0}}}, 0, {V{D_ST, D_BLDG}}},
  };
  for (const auto& c : cases) {
    ParseCandidate lattice;
    Fill(lattice, c.lattice);
    EXPECT_EQ(ResolveSingaporeStreetBuilding(lattice), c.answer) << c.what;
    // Lattice lines count from 1, while the expected hints count from 0.
    for (std::size_t s = 1; s <= c.hints.size(); ++s) {
      EXPECT_EQ(Hints(lattice, s), c.hints[s - 1]) << c.what << " line " << s;
    }
  }
}

TEST(SingaporeStreetBuildingTest, TheKeptReadingKeepsItsKindAndRule) {
  ParseCandidate lattice;
  Fill(lattice, {kPair, {{D_ST, D_ST, 80, 7}}});
  ResolveSingaporeStreetBuilding(lattice);
  // The building was the second alternative, so it must move to slot 1 together with its kind and
  // rule.
  EXPECT_EQ(lattice.EntryFlags[1][1], static_cast<std::int32_t>(D_BLDG));
  EXPECT_EQ(lattice.EntryWords[1][1], 100018);
  EXPECT_EQ(lattice.HintRecords[1][0], static_cast<std::int32_t>(D_BLDG));
}

}  // namespace
}  // namespace QV
