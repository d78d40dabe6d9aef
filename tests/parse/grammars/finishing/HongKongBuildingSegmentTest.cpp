/*
 * Checks when an unconfirmed line beside a building in a Hong Kong address is itself rewritten as
 * a building, using small lattices with one alternative per segment.
 */
#include "parse/grammars/finishing/HongKongBuildingSegment.h"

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

const Alt kBuilding = {D_BLDG, D_BLDG, 90, 3};
const Alt kStreet = {D_ST, D_ST, 90, 4};
const Alt kLocality = {C_LO1, KIND_LOCALITY, 90, 5};
// Unlike the three above, this one has kind 0 and a last value of 0, which makes it the
// unconfirmed line.
const Alt kLoose = {X_RES, 0, 20, 0};

// A loose line above the building qualifies when no street comes before it; one below qualifies
// only if a street follows.
TEST(HongKongBuildingSegmentTest, AnUnconfirmedLineNextToTheBuilding) {
  const struct {
    const char* what;
    std::vector<Segment> lattice;
    int answer;
    std::size_t rewritten;  // 0: none
  } cases[] = {
      {"above the building, no street", {{kLoose}, {kBuilding}, {kLocality}}, 1, 1},
      {"below the building, then a street", {{kBuilding}, {kLoose}, {kStreet}}, 1, 2},
      {"below the building, no street", {{kBuilding}, {kLoose}, {kLocality}}, 0, 0},
      {"a street before any loose line", {{kStreet}, {kLoose}, {kBuilding}}, 0, 0},
      {"no building", {{kLoose}, {kStreet}}, 0, 0},
  };
  for (const auto& c : cases) {
    ParseCandidate lattice;
    Fill(lattice, c.lattice);
    EXPECT_EQ(MarkUnconfirmedSegmentAsBuilding(lattice), c.answer) << c.what;
    for (std::size_t s = 1; s <= c.lattice.size(); ++s) {
      // Segments count from 1, so a rewritten value of 0 matches none and every segment must then
      // keep its hint.
      const bool building = s == c.rewritten;
      if (building) {
        EXPECT_EQ(Hints(lattice, s), V{D_BLDG}) << c.what;
        EXPECT_EQ(lattice.EntryFlags[s][1], static_cast<std::int32_t>(D_BLDG)) << c.what;
      } else {
        EXPECT_EQ(Hints(lattice, s), V{c.lattice[s - 1][0].hint}) << c.what;
      }
    }
  }
}

}  // namespace
}  // namespace QV
