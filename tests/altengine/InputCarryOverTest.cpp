// The carry-over of unmatched input values into a kept candidate.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Lines;
using AltEngineTesting::Narrow;
using AltEngineTesting::Slot;

class InputCarryOverTest : public EngineFixture {
 protected:
  FreeformCandidate& Candidate() {
    if (Engine().Work().CandidateCount() == 0) Engine().Work().AppendCandidate();
    return Engine().Work().Candidate(0);
  }
  void Add(FreeformElementBlock& block, const char* text) {
    block.AddAlternative(Text(text), 1, false, 1, false);
  }
};

TEST_F(InputCarryOverTest, UnmatchedLocalityPlaced) {
  const struct {
    const char* text;
    bool candidateStreet;
    const char* block;  // where it lands
    std::uint32_t unmatched;
    std::int32_t points;
  } cases[] = {
      {"MUMBAI", true, "residue", 0, 0},       // a major city is parked
      {"ANAND NAGAR", true, "building", 1, 0},  // a part of a city
      {"KHAR", false, "street", 1, 0},         // no street yet: any text
      {"R CHAMBERS X", true, "building", 1, 0},  // a blank after the first character
      {"KHAR", true, "residue", 0, -1},        // nothing fits: parked, a point off
  };
  for (const auto& c : cases) {
    engine_.reset();
    FreeformCandidate& k = Candidate();
    if (c.candidateStreet) Add(k.m_Elements.m_Street, "LINK ROAD");
    Engine().PlaceUnmatchedLocality(0, Text(c.text));
    const FreeformElementSet& e = k.m_Elements;
    const std::string block = c.block;
    if (block == "residue") {
      EXPECT_EQ(Slot(e.m_Residue, 2), Lines{c.text}) << c.text;
    } else if (block == "building") {
      EXPECT_EQ(Slot(e.m_Building, 1), Lines{c.text}) << c.text;
      EXPECT_EQ(e.m_Building.Match(1, 1).m_bElementEmpty, 1) << c.text;
    } else {
      EXPECT_EQ(Narrow(e.m_Street.Text(e.m_Street.Count(), 1)), c.text) << c.text;
    }
    EXPECT_EQ(k.m_ui32Unmatched, c.unmatched) << c.text;
    EXPECT_EQ(k.m_i32Points, c.points) << c.text;
  }
}

// An input organisation that is a building name moves to the buildings; it
// is that value that leaves the organisations, and the next one takes its
// number and is handled as the first.
TEST_F(InputCarryOverTest, OrganisationThatIsABuildingLeavesItsOwnPlace) {
  FreeformElementSet& w = Input();
  Add(w.m_Organization, "Raj Towers");
  Add(w.m_Organization, "Acme Traders");
  FreeformCandidate& k = Candidate();
  Engine().ReconcileOrganizations(0);
  EXPECT_EQ(Slot(w.m_Organization, 1), Lines{"Acme Traders"});
  EXPECT_EQ(Slot(w.m_Building, 1), Lines{"Raj Towers"});
  EXPECT_EQ(w.m_Building.Match(1, 1).m_bVetoed, 1);
  EXPECT_EQ(Slot(k.m_Elements.m_Building, 1), Lines{"Raj Towers"});
  EXPECT_EQ(Slot(k.m_Elements.m_Organization, 1), Lines{"Acme Traders"});
  EXPECT_EQ(k.m_Elements.m_Organization.Match(1, 1).m_bVetoed, 1);
}

TEST_F(InputCarryOverTest, UnconfirmedOrganisationsCleared) {
  FreeformCandidate& k = Candidate();
  FreeformElementBlock& org = k.m_Elements.m_Organization;
  Add(org, "ACME");
  Add(org, "STATE BANK");
  org.MutableMatch(1, 1).m_i32Score = 8999;
  org.MutableMatch(2, 1).m_i32Score = 9000;
  Engine().ClearUnmatchedOrganizations(0);
  EXPECT_EQ(Slot(org, 1), Lines{"STATE BANK"});
}

TEST_F(InputCarryOverTest, WholePassCarriesWhatFoundNoMatch) {
  FreeformElementSet& w = Input();
  Add(w.m_Street, "LINK ROAD");
  w.m_Street.StoreSlot(1, Text("NEAR STATION"), 1, 4, false);
  Add(w.m_PostalCode, "400051");
  Add(w.m_Organization, "RAVI KUMAR");
  FreeformCandidate& k = Candidate();
  Add(k.m_Elements.m_Street, "MG ROAD");
  Add(k.m_Elements.m_Organization, "RAVI KUMAR");
  k.m_Elements.m_Organization.MutableMatch(1, 1).m_bExact = 1;
  Engine().CarryInputIntoCandidate(0);
  const FreeformElementSet& e = k.m_Elements;
  EXPECT_EQ(Slot(e.m_Street, 1), (Lines{"MG ROAD", "LINK ROAD"}));
  EXPECT_EQ(e.m_Street.Match(2, 1).m_bVetoed, 1);
  EXPECT_EQ(Narrow(e.m_Street.Text(1, 4)), "NEAR STATION");
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit2(6), 6);
  // The postal code ends in the residue, uncounted; the two-word
  // organisation the candidate holds exactly goes to the contacts.
  EXPECT_EQ(Slot(e.m_Residue, 2), Lines{"400051"});
  EXPECT_EQ(Slot(e.m_Contact, 1), Lines{"RAVI KUMAR"});
  EXPECT_EQ(k.m_ui32Unmatched, 3u);
}

}  // namespace
}  // namespace QV
