// Street levels 2 to 6 of a result moved into the residue, and the British
// building that repeats the locality.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/results/ValueWriterTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::ValueWriterFixture;

// Checks two cleanup steps on a result record: streets of the upper levels move into the residue,
// and a British building that only repeats the locality is dropped. A test fills Result(), runs
// the step with the shared match state and then checks record and matches together. The match of a
// level-n street is in row n - 1, so an entry that goes must also have its match updated there.
class StreetLevelReleasesTest : public ValueWriterFixture {
 protected:
  void Street(std::uint32_t flags, const char* name) {
    const std::uint64_t s = Result().AddStreetEntry(flags, 0, 0);
    // An empty name leaves an entry with flags but no text, the case the erasing test needs.
    if (*name != 0) Result().SetStreetElementListText(s, 2, Text(name));
  }
  std::string ResidueText(std::uint64_t i) {
    return Narrow(Result().GetResidueElementList(i, 1).JoinText());
  }
};

TEST_F(StreetLevelReleasesTest, OnlyLevelOneStreetsStay) {
  Street(0x1, "VIA ROMA");
  Street(0x2, "VIA MILANO");
  Street(0x4, "VIA TORINO");
  Street(0x0, "NO LEVEL");
  probe->ReleaseUpperStreetLevels(Result(), state, false);
  // The street without a level flag stays beside the level-1 street, so two of the four remain.
  ASSERT_EQ(Result().GetStreetCount(), 2u);
  EXPECT_EQ(Result().GetStreetLevel(0), 1u);
  ASSERT_EQ(Result().residueEntries.Count(), 2u);
  EXPECT_EQ(ResidueText(0), "VIA MILANO");
  EXPECT_EQ(ResidueText(1), "VIA TORINO");
  // Flags 0x2 and 0x4 are levels 2 and 3, so their matches are in rows 1 and 2. A released street
  // is marked there with kind 1 and quality 6.
  for (std::uint64_t row : {1u, 2u}) {
    EXPECT_EQ(Match(row, kTermStreet).m_i32Kind, 1) << row;
    EXPECT_EQ(Match(row, kTermStreet).m_i32Quality, 6) << row;
  }
}

TEST_F(StreetLevelReleasesTest, EmptyUpperStreetIsErasedAndItsMatchReset) {
  // Flag 0x8 is level 4, hence row 3 below. With no text to save, no residue entry is made.
  Street(0x8, "");
  probe->ReleaseUpperStreetLevels(Result(), state, false);
  EXPECT_EQ(Result().GetStreetCount(), 0u);
  EXPECT_EQ(Result().residueEntries.Count(), 0u);
  EXPECT_EQ(Match(3, kTermStreet).m_i32Kind, 0);
  EXPECT_EQ(Match(3, kTermStreet).m_i32Quality, 0);
}

TEST_F(StreetLevelReleasesTest, TheFlagPutsTheNumberFirstInTheResidue) {
  for (bool numberFirst : {false, true}) {
    Make(Country::kITA);
    Street(0x2, "VIA MILANO");
    // The number is in list 7, apart from the name in list 2, and the flag decides which of them
    // leads the residue text.
    Result().SetStreetElementListText(0, 7, Text("12"));
    probe->ReleaseUpperStreetLevels(Result(), state, numberFirst);
    ASSERT_EQ(Result().residueEntries.Count(), 1u);
    EXPECT_EQ(ResidueText(0), numberFirst ? "12 VIA MILANO" : "VIA MILANO 12");
  }
}

TEST_F(StreetLevelReleasesTest, BritishBuildingNamedLikeTheLocality) {
  struct Case {
    std::int32_t localityQuality;
    std::int32_t buildingQuality;
    const char* building;
    bool dropped;
  };
  // The building goes only if the locality has quality 13 and the building's own quality is 4 or
  // 0; 9 keeps it. Names are compared without regard to case and as a whole, so "Ascot House"
  // stays.
  const Case cases[] = {
      {13, 4, "Ascot", true}, {13, 0, "ASCOT", true}, {7, 4, "Ascot", false},
      {13, 9, "Ascot", false}, {13, 4, "Ascot House", false},
  };
  for (const Case& c : cases) {
    Make(Country::kGBR);
    const std::uint64_t l = Result().AddLocalityEntry(1);
    Result().SetLocalityElementListText(l, 1, Text("ASCOT"));
    const std::uint64_t b = Result().AddBuildingEntry(1, 0, 0);
    Result().SetBuildingElementListText(b, 1, Text(c.building));
    Match(0, kTermLocality).m_i32Quality = c.localityQuality;
    Match(0, kTermBuilding).m_i32Quality = c.buildingQuality;
    // Kind starts at 2 so that its reset to 0 is visible when the building is dropped.
    Match(0, kTermBuilding).m_i32Kind = 2;
    probe->DropBuildingNamedLikeLocality(Result(), state);
    EXPECT_EQ(Result().buildingEntries.Count(), c.dropped ? 0u : 1u) << c.building << c.localityQuality;
    EXPECT_EQ(Match(0, kTermBuilding).m_i32Kind, c.dropped ? 0 : 2) << c.building;
  }
}

}  // namespace
}  // namespace QV
