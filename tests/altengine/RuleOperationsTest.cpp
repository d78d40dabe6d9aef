// The rule operations on a candidate that no pass runs, and their text
// tests.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Lines;
using AltEngineTesting::Narrow;
using AltEngineTesting::Slot;

// Each test writes alternatives straight into the input and into candidate 0, calls one engine
// operation with that candidate's index, then reads the blocks back. Blocks are indexed from 1 by
// alternative and then slot, so Match(2, 1) is slot 1 of the second alternative and Text(1, 4) is
// slot 4 of the first.
class RuleOperationsTest : public EngineFixture {
 protected:
  // The candidate is appended on first use only. Later calls in the same test return the same one,
  // which is why the operations can be given index 0.
  FreeformElementSet& Candidate() {
    if (Engine().Work().CandidateCount() == 0) Engine().Work().AppendCandidate();
    return Engine().Work().Candidate(0).m_Elements;
  }
  void Add(FreeformElementBlock& block, const char* text) {
    block.AddAlternative(Text(text), 1, false, 1, false);
  }
};

TEST_F(RuleOperationsTest, TextTests) {
  const struct {
    const char* x;
    const char* y;
    bool nearly;
    bool initials;
  } cases[] = {
      {"Bandra West", "BANDRA WST", true, false},
      {"ANDHERI", "ANDHERI EAST", false, false},  // 5 characters longer
      {"Mahatma Gandhi", "MG", false, true},
      {"M G", "MG", true, true},
      {"", "", false, false},
  };
  for (const auto& c : cases) {
    // Each check gets its own pair of strings, so nothing the first call does to its arguments can
    // reach the second.
    UniString x = Text(c.x), y = Text(c.y);
    EXPECT_EQ(Engine().IsNearlySameText(x, y), c.nearly) << c.x << " / " << c.y;
    UniString u = Text(c.x), v = Text(c.y);
    EXPECT_EQ(Engine().IsSameOrTwoLetterInitials(u, v), c.initials) << c.x << " / " << c.y;
  }
  FreeformMatch m;
  UniString a = Text("ABC"), b = Text("ABC");
  // Equal texts alone are not enough here: two identical three-letter texts, with 0 as the last
  // argument, must still be refused.
  EXPECT_FALSE(Engine().CompareIgnoringSpacesLong(a, b, m, 0));
}

TEST_F(RuleOperationsTest, CarriedSubBuildingsAndDeliveryServices) {
  FreeformElementSet& in = Input();
  Add(in.m_SubBuilding, "FLAT 12");
  Add(in.m_SubBuilding, "2ND FLOOR");
  Add(in.m_DeliveryService, "GPO");
  FreeformElementSet& c = Candidate();
  Add(c.m_SubBuilding, "FLAT 14");
  c.m_SubBuilding.MutableMatch(1, 1).m_bContained = 1;
  Engine().CarrySubBuildingsToCandidate(0);
  // The contained flat lacks the input's number: carried; the second one
  // the candidate does not have at all.
  EXPECT_EQ(Slot(c.m_SubBuilding, 1), (Lines{"FLAT 14", "2ND FLOOR"}));
  Engine().CarryDeliveryServicesToCandidate(0);
  EXPECT_EQ(Slot(c.m_DeliveryService, 1), Lines{"GPO"});
  // The candidate had no delivery service, so the input's becomes alternative 1. It arrives
  // vetoed.
  EXPECT_EQ(c.m_DeliveryService.Match(1, 1).m_bVetoed, 1);
}

TEST_F(RuleOperationsTest, LocalityRestAndLandmarkStreet) {
  FreeformElementSet& c = Candidate();
  Add(c.m_Locality, "NOIDA");
  Engine().Work().m_usLocalityRest = Text("SHIPRA SUNCITY, INDIRAPURAM");
  Engine().PlaceLocalityRest(0);
  // The comma is dropped when the rest becomes a street.
  EXPECT_EQ(Slot(c.m_Street, 1), Lines{"SHIPRA SUNCITY INDIRAPURAM"});
  // A rest the localities already cover goes nowhere.
  Engine().Work().m_usLocalityRest = Text("NOIDA EXTN");
  Engine().PlaceLocalityRest(0);
  EXPECT_EQ(c.m_Building.Count(), 0u);

  Add(c.m_Street, "NEAR BUS STAND");
  Engine().MoveLandmarkStreetToSlot4(0);
  // The landmark was added as street 2. It moves to slot 4 of street 1, so the count falls back to
  // 1 and second status digit 6 becomes 6.
  EXPECT_EQ(c.m_Street.Count(), 1u);
  EXPECT_EQ(Narrow(c.m_Street.Text(1, 4)), "NEAR BUS STAND");
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(6), 6);
}

TEST_F(RuleOperationsTest, MergedStreets) {
  Add(Input().m_Street, "MG ROAD");
  Add(Input().m_Street, "LINK ROAD");
  FreeformElementSet& c = Candidate();
  Add(c.m_Street, "M G ROAD");
  Engine().MergeStreetAlternatives(0);
  // "MG ROAD" differs from the candidate's "M G ROAD" by a space only, so it is not added again
  // and the candidate's spelling stays. "LINK ROAD" is appended, vetoed like other carried texts.
  EXPECT_EQ(Slot(c.m_Street, 1), (Lines{"M G ROAD", "LINK ROAD"}));
  EXPECT_EQ(c.m_Street.Match(2, 1).m_bVetoed, 1);
}

TEST_F(RuleOperationsTest, CarriedBuildings) {
  FreeformElementSet& in = Input();
  Add(in.m_Building, "MG ROAD");
  Add(in.m_Building, "SUNRISE TOWERS");
  FreeformElementSet& c = Candidate();
  Add(c.m_Street, "MG ROAD");
  Engine().CarryBuildingsToCandidate(0);
  // The first is the candidate's street, which now counts as exact; the
  // second is new to the candidate.
  EXPECT_EQ(c.m_Street.Match(1, 1).m_bExact, 1);
  EXPECT_EQ(Slot(c.m_Building, 1), Lines{"SUNRISE TOWERS"});
}

TEST_F(RuleOperationsTest, LocalitiesThatUseEachOtherUp) {
  Add(Input().m_Locality, "BANDRA");
  Add(Input().m_Locality, "MUMBAI");
  FreeformElementSet& c = Candidate();
  Add(c.m_Locality, "MUMBAI");
  Add(c.m_Locality, "BANDRA");
  // Both lists hold the same two names in opposite order, so pairing them by position would fail.
  Engine().DeduplicateCandidateLocalities(0);
  EXPECT_EQ(c.m_Locality.Match(2, 1).m_bExact, 1);
  EXPECT_EQ(c.m_Locality.Match(2, 1).m_u32MatchedIndex, 2u);
  EXPECT_EQ(Input().m_Locality.Match(1, 1).m_i32MatchedCode, 39);
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(3), 7);
  // A candidate locality the input lacks leaves them as they were.
  Engine().Work().m_StatusCodes.ResetDigits2();
  Add(c.m_Locality, "THANE");
  // Clearing the match makes the 0 expected below the outcome of the second call and not a
  // leftover of the first.
  c.m_Locality.MutableMatch(1, 1).Clear();
  Engine().DeduplicateCandidateLocalities(0);
  EXPECT_EQ(c.m_Locality.Match(1, 1).m_bExact, 0);
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(3), 0);
}

}  // namespace
}  // namespace QV
