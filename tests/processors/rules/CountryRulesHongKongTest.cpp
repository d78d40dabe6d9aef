// The Hong Kong country rules.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Builds Hong Kong candidates by hand, runs a country rule on them and compares the copy that the
// rule leaves in the processor with the expected split, move or join. Some tests call the rule's
// own method with entry indexes, others go through ApplyCountryRules, where other rules may act as
// well. The calls here answer false whether or not a copy is made, so a refused rule shows in a
// copy count of 0. Indexes start at 0 while levels start at 1 and come from the masks 0x1, 0x2 and
// 0x4, and a second processor gives a fresh count for the counter-examples.
class CountryRulesHongKongTest : public CountryProcessorFixture {};

// Reads element list 1 alone. Text kept in another list, such as the phase word that a later test
// puts in list 3, does not show up in the result.
std::string BuildingName(const AddressRecord& r, std::uint64_t b) {
  return Narrow(r.GetBuildingElementList(b, 1).JoinText());
}

TEST_F(CountryRulesHongKongTest, BlockNumberBecomesASecondBuilding) {
  RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddBuilding(candidate, 0x1, "BLK 5 KWAI CHUNG ESTATE");
  // The text is cut behind the number: KWAI CHUNG ESTATE stays as the first building, and BLK is
  // written out as Block in a new level 2 building whose number part takes the 5.
  EXPECT_FALSE(p.SplitBlockBuilding(candidate, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetBuildingCount(), 2u);
  EXPECT_EQ(BuildingName(copy, 0), "KWAI CHUNG ESTATE");
  EXPECT_EQ(BuildingName(copy, 1), "Block");
  EXPECT_EQ(copy.GetBuildingLevel(1), 2u);
  EXPECT_EQ(Narrow(copy.GetBuildingPartElementList(1, 0, 0).JoinText()), "5");

  EXPECT_FALSE(p.SplitBlockBuilding(candidate, 0));  // already applied: refused
  EXPECT_EQ(p.CopyCount(), 1u);
  // A new processor is needed because p already holds a copy. The word behind BLOCK is the letter
  // A instead of a number, and the name is left whole.
  RuleProcessor q(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& lettered = q.AddSearchCandidate();
  AddBuilding(lettered, 0x1, "BLOCK A KWAI CHUNG ESTATE");
  EXPECT_FALSE(q.SplitBlockBuilding(lettered, 0));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesHongKongTest, RoomWordsAnywhereMoveTheSubBuildingDown) {
  // Flat in mixed case is recognised just as ROOM and FIRM are in upper case; SHOP is the
  // counter-example that must stay where it is.
  for (const char* unit : {"ROOM", "FIRM", "Flat", "SHOP"}) {
    SCOPED_TRACE(unit);
    RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddSubBuilding(candidate, 0x1, unit);
    EXPECT_FALSE(p.PushRoomSubBuildingDown(candidate, 0));
    const bool room = std::string(unit) != "SHOP";
    ASSERT_EQ(p.CopyCount(), room ? 1u : 0u);
    if (!room) continue;
    const CandidateRecord& copy = p.Copy(0);
    ASSERT_EQ(copy.GetSubBuildingCount(), 2u);
    // The first entry stays in the copy but without text, which is what lets the added entry stand
    // at level 2 with a level 1 above it.
    EXPECT_TRUE(copy.AreSubBuildingElementsEmpty(0));
    EXPECT_EQ(copy.GetSubBuildingLevel(1), 2u);
  }
}

TEST_F(CountryRulesHongKongTest, PhaseWordBecomesItsOwnBuilding) {
  RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddBuilding(candidate, 0x1, "Laguna City Phase IV");
  EXPECT_FALSE(p.SplitBuildingPhase(candidate, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  // The name is cut before the phase word. Both halves come out in upper case, and IV is turned
  // into the digit 4.
  ASSERT_EQ(copy.GetBuildingCount(), 2u);
  EXPECT_EQ(BuildingName(copy, 0), "LAGUNA CITY");
  EXPECT_EQ(BuildingName(copy, 1), "PHASE 4");
  EXPECT_EQ(copy.m_aui32ChangeFlags[0], 0x1000u);  // written as a Roman numeral

  RuleProcessor q(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& leading = q.AddSearchCandidate();
  AddBuilding(leading, 0x1, "PHASE 2 LAGUNA");  // no text before the word
  EXPECT_FALSE(q.SplitBuildingPhase(leading, 0));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesHongKongTest, TowerBuildingMovesBehindTheOthers) {
  RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddBuilding(candidate, 0x1, "TOWER 2");
  AddBuilding(candidate, 0x2, "LAGUNA CITY");
  EXPECT_FALSE(p.MoveTowerBuildingLast(candidate, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  // The order of the entries and their levels change together: LAGUNA CITY goes from level 2 to 1
  // and TOWER 2 from level 1 to 2, so the levels stay without a gap.
  EXPECT_EQ(BuildingName(copy, 0), "LAGUNA CITY");
  EXPECT_EQ(copy.GetBuildingLevel(0), 1u);
  EXPECT_EQ(BuildingName(copy, 1), "TOWER 2");
  EXPECT_EQ(copy.GetBuildingLevel(1), 2u);
}

TEST_F(CountryRulesHongKongTest, CityLocalityIsDropped) {
  RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddLocality(candidate, 0x1, "HONG KONG");
  AddLocality(candidate, 0x2, "WAN CHAI");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  // HONG KONG is removed as an entry, not just emptied, so WAN CHAI is found at index 0 and its
  // level drops from 2 to 1.
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "WAN CHAI");
  EXPECT_EQ(copy.GetLocalityLevel(0), 1u);
}

TEST_F(CountryRulesHongKongTest, StreetWithoutNumberIsReadAsBuilding) {
  RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "TAIKOO SHING");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  // The dispatcher goes on after a rule that answers false, so more copies may follow; the checks
  // below hold for the first one.
  ASSERT_GE(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.GetStreetCount(), 0u);
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  // A copy carries the mark of the rule that made it. Bit 13 of set 2 shows that the first copy
  // comes from the rule that reads a street as a building.
  EXPECT_EQ(copy.m_aui64RuleSets[2], std::uint64_t{1} << 13);
}


TEST_F(CountryRulesHongKongTest, BuildingNumberEndingItsLineIsTheHouseNumber) {
  struct Case {
    const char* line;     // delivery line 2
    const char* before;   // the building number's before-text
    const char* expected;  // the new house number; "" when no copy is made
  };
  // The number must stand at the end of the line. In KING'S ROAD 28 it does and 28 moves to the
  // street; in 28 KING'S ROAD it stands in front and no copy is made; in the last case the
  // before-text NO travels with it and gives NO 28.
  for (const Case& c : {Case{"KING'S ROAD 28", "", "28"}, Case{"28 KING'S ROAD", "", ""},
                        Case{"KING'S ROAD NO 28", "NO", "NO 28"}}) {
    SCOPED_TRACE(c.line);
    RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
    AddDeliveryLine(p.Input(), "ISLAND PLACE");
    AddDeliveryLine(p.Input(), c.line);
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddStreet(candidate, 0x1, "KING'S ROAD", 4, 3);
    const std::uint64_t b = candidate.AddBuildingEntry(0x1, 0, 0);
    const std::uint64_t part = candidate.AddBuildingPart(b);
    candidate.SetBuildingPartElementListText(b, part, 0, Text("28"));
    if (*c.before != '\0') candidate.SetBuildingPartElementListText(b, part, 2, Text(c.before));
    candidate.SetBuildingTokenInfo1(b, 2);
    EXPECT_FALSE(p.MoveBuildingNumberToStreet(candidate, 0, b));
    const bool made = *c.expected != '\0';
    ASSERT_EQ(p.CopyCount(), made ? 1u : 0u);
    if (!made) continue;
    EXPECT_EQ(StreetNumber(p.Copy(0), 0), c.expected);
    // The number is moved, not duplicated: the building entry remains in the copy but has lost its
    // part.
    EXPECT_EQ(p.Copy(0).GetBuildingPartCount(0), 0u);
  }
}

// PHASE with its number names building 2; building 3 takes building 2's
// name behind its own text and number.
TEST_F(CountryRulesHongKongTest, PhaseWordMovesToTheSecondBuilding) {
  struct Case {
    const char* after;  // building 1's number after-text
    const char* phase;
  };
  // The new name is put together from the word in list 3, the number in part list 0 and the
  // after-text in part list 3, with blanks between them: Phase, 2 and A give Phase 2 A.
  for (const Case& c : {Case{"", "Phase 2"}, Case{"A", "Phase 2 A"}}) {
    SCOPED_TRACE(c.after);
    RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    const std::uint64_t b1 = candidate.AddBuildingEntry(0x1, 0, 0);
    // The word goes into list 3, not into the name list 1, so the check for its removal below has
    // to look at list 3 as well.
    candidate.SetBuildingElementListText(b1, 3, Text("Phase"));
    const std::uint64_t part = candidate.AddBuildingPart(b1);
    candidate.SetBuildingPartElementListText(b1, part, 0, Text("2"));
    if (*c.after != '\0') candidate.SetBuildingPartElementListText(b1, part, 3, Text(c.after));
    AddBuilding(candidate, 0x2, "Y");
    const std::uint64_t b3 = AddBuilding(candidate, 0x4, "Z");
    candidate.SetBuildingPartElementListText(b3, candidate.AddBuildingPart(b3), 0, Text("5"));
    EXPECT_FALSE(p.MovePhaseToSecondBuilding(candidate, b1, 1, b3));
    ASSERT_EQ(p.CopyCount(), 1u);
    const CandidateRecord& copy = p.Copy(0);
    ASSERT_EQ(copy.GetBuildingCount(), 3u);
    EXPECT_TRUE(copy.IsBuildingElementListEmpty(0, 3));
    EXPECT_EQ(copy.GetBuildingPartCount(0), 0u);
    EXPECT_EQ(BuildingName(copy, 1), c.phase);
    // Y had to leave the second building to make room for the phase. It is added behind Z and its
    // number 5, so no text is lost.
    EXPECT_EQ(BuildingName(copy, 2), "Z 5 Y");
    // The 5 is now inside the name; a part left behind would give the same number twice.
    EXPECT_EQ(copy.GetBuildingPartCount(2), 0u);
  }
}

TEST_F(CountryRulesHongKongTest, ShortBuildingNamesAreJoined) {
  RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddBuilding(candidate, 0x1, "GARDEN");
  AddBuilding(candidate, 0x2, "ROSE");
  EXPECT_FALSE(p.JoinShortBuildingNames(candidate, 0, 1));
  ASSERT_EQ(p.CopyCount(), 1u);
  ASSERT_EQ(p.Copy(0).GetBuildingCount(), 1u);
  // The second building's name comes first: ROSE from index 1, then GARDEN from index 0. The two
  // entries become one.
  EXPECT_EQ(BuildingName(p.Copy(0), 0), "ROSE GARDEN");

  // The first name is the same as above, but the second has three words instead of one, and the
  // names are not joined.
  RuleProcessor q(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord& longer = q.AddSearchCandidate();
  AddBuilding(longer, 0x1, "GARDEN");
  AddBuilding(longer, 0x2, "THE ROSE HILL");
  EXPECT_FALSE(q.JoinShortBuildingNames(longer, 0, 1));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesHongKongTest, UnitNumberIsSplitOffTheUnitName) {
  struct Case {
    const char* name;
    const char* rest;  // nullptr: no copy
    const char* number;
  };
  // The number is found at either end: 12 FLAT and FLAT 12 both leave the name FLAT and the number
  // 12. FLAT A has no number word, so there is nothing to split.
  for (const Case& c : {Case{"12 FLAT", "FLAT", "12"}, Case{"FLAT 12", "FLAT", "12"},
                        Case{"FLAT A", nullptr, nullptr}}) {
    SCOPED_TRACE(c.name);
    RuleProcessor p(Arguments(Country::kHKG, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddSubBuilding(candidate, 0x1, c.name);
    EXPECT_FALSE(p.SplitSubBuildingNumber(candidate, 0, 1));
    if (c.rest == nullptr) {
      EXPECT_EQ(p.CopyCount(), 0u);
      // Without a copy the given candidate has to stay active, or no reading of the address would
      // be left.
      EXPECT_TRUE(candidate.IsActive());
      continue;
    }
    ASSERT_EQ(p.CopyCount(), 1u);
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(Narrow(copy.GetSubBuildingElementList(0, 1).JoinText()), c.rest);
    ASSERT_EQ(copy.GetSubBuildingPartCount(0), 1u);
    EXPECT_EQ(Narrow(copy.GetSubBuildingPartElementList(0, 0, 0).JoinText()), c.number);
    EXPECT_EQ(copy.m_aui64RuleSets[2], std::uint64_t{1} << 8);
    // Here the split reading takes the place of the given one, which is why the candidate is
    // retired once the copy exists.
    EXPECT_FALSE(candidate.IsActive());
  }
}

}  // namespace
}  // namespace QV
