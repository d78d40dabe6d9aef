// Building and sub-building values cut into components, and repeated
// locality alternatives.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;
using AltEngineTesting::Lines;
using AltEngineTesting::Slot;


// Stores building, sub-building or locality alternatives in the input set, runs one splitting step
// and reads the element blocks back. The number passed to a split is the alternative to work on,
// counted from 1. A split answers true when that alternative moved away completely, so the caller
// has to handle the same number again. It answers false when the alternative still holds a text.
class ComponentSplittingTest : public EngineFixture {
 protected:
  void SetUp() override { Engine().Work().m_bLinesNormalised = 1; }
  void Buildings(const Lines& texts) {
    for (const auto& t : texts) Input().m_Building.AddAlternative(Text(t), 1, false, 1, false);
  }
};

TEST_F(ComponentSplittingTest, BuildingValues) {
  Buildings({"MG Road"});
  // The one component is a street, so no building text is left: the alternative goes and the count
  // drops to 0.
  EXPECT_TRUE(Engine().SplitBuildingComponents(1));
  EXPECT_EQ(Input().m_Building.Count(), 0u);
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG Road"}));
}

TEST_F(ComponentSplittingTest, BuildingThenStreetKeepsTheBuilding) {
  Buildings({"Raj Bhavan, MG Road"});
  EXPECT_FALSE(Engine().SplitBuildingComponents(1));
  EXPECT_EQ(Slot(Input().m_Building, 1), (Lines{"Raj Bhavan"}));
  // The blank after the comma is not carried into the street, unlike in the sub-building split
  // below.
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG Road"}));
}

TEST_F(ComponentSplittingTest, StreetThenBuildingStoresTheBuildingPart) {
  Buildings({"MG Road, Raj Bhavan"});
  EXPECT_FALSE(Engine().SplitBuildingComponents(1));
  EXPECT_EQ(Slot(Input().m_Building, 1), (Lines{"Raj Bhavan"}));
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG Road"}));
}

TEST_F(ComponentSplittingTest, OneComponentStaysUnchanged) {
  Buildings({"raj bhavan"});
  EXPECT_FALSE(Engine().SplitBuildingComponents(1));
  EXPECT_EQ(Slot(Input().m_Building, 1), (Lines{"raj bhavan"}));
}

TEST_F(ComponentSplittingTest, SemicolonSeparatesASubBuilding) {
  Buildings({"Raj Bhavan; Flat 5"});
  EXPECT_FALSE(Engine().SplitBuildingComponents(1));
  EXPECT_EQ(Slot(Input().m_Building, 1), (Lines{"Raj Bhavan"}));
  EXPECT_EQ(Slot(Input().m_SubBuilding, 1), (Lines{"Flat 5"}));
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(14), 8);
}

// An earlier alternative whose whole value moves away is removed and the
// later ones move down; the caller handles the same number again.
TEST_F(ComponentSplittingTest, MovedEarlierAlternativeIsTheOneRemoved) {
  Buildings({"MG Road", "Raj Bhavan"});
  EXPECT_TRUE(Engine().SplitBuildingComponents(1));
  EXPECT_EQ(Slot(Input().m_Building, 1), (Lines{"Raj Bhavan"}));
  EXPECT_EQ(Slot(Input().m_Street, 1), (Lines{"MG Road"}));
  // Number 1 now holds "Raj Bhavan", a single component, so the repeated call answers false and a
  // caller's loop comes to an end.
  EXPECT_FALSE(Engine().SplitBuildingComponents(1));
}

TEST_F(ComponentSplittingTest, SubBuildingPartsKeepTheirLeadingBlank) {
  Input().m_SubBuilding.AddAlternative(Text("Flat 5, Wing A"), 1, false, 1, false);
  EXPECT_FALSE(Engine().SplitSubBuildingComponents(1));
  EXPECT_EQ(Slot(Input().m_SubBuilding, 1), (Lines{"Flat 5", " Wing A"}));
}

TEST_F(ComponentSplittingTest, RepeatedLocalities) {
  for (const char* t : {"Andheri", "ANDHERI", "Mumbai"}) {
    Input().m_Locality.AddAlternative(Text(t), 1, false, 1, false);
  }
  Engine().MoveRepeatedLocalities();
  // The second entry equals the first apart from case and goes to slot 2 of the residue. "Mumbai"
  // moves down into its place, and the third entry stays behind as an empty text.
  EXPECT_EQ(Slot(Input().m_Locality, 1), (Lines{"Andheri", "Mumbai", ""}));
  EXPECT_EQ(Slot(Input().m_Residue, 2), (Lines{"ANDHERI"}));

  // The next call needs a fresh working record, or the residue of the first half would still be
  // counted.
  engine_.reset();
  for (const char* t : {"Andheri", "Mumbai", "Andheri"}) {
    Input().m_Locality.AddAlternative(Text(t), 1, false, 1, false);
  }
  Engine().MoveRepeatedLocalities();
  // The repeat is not moved here, because another locality stands between the two equal names.
  EXPECT_EQ(Slot(Input().m_Locality, 1), (Lines{"Andheri", "Mumbai", "Andheri"}));
  EXPECT_EQ(Input().m_Residue.Count(), 0u);
}

TEST_F(ComponentSplittingTest, SameTextIgnoresCaseAndPunctuation) {
  EXPECT_TRUE(Engine().IsSameText(Text("M.G. Road"), Text("mg road")));
  EXPECT_TRUE(Engine().IsSameText(Text(""), Text("")));
  EXPECT_FALSE(Engine().IsSameText(Text("MG Road"), Text("")));
  // Blanks do count: the dots of "M.G. Road" drop out, but two blanks differ from one.
  EXPECT_FALSE(Engine().IsSameText(Text("MG Road"), Text("MG  Road")));
}

}  // namespace
}  // namespace QV
