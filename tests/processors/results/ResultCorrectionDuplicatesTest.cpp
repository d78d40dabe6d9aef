// Elements a result says twice: street levels, building and street,
// building number and name, organization and building, and the Japanese
// and British forms.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Builds small result records and match states, runs one step that removes repeated text, and
// checks that the record and the state still agree afterwards. The record and the state belong to
// the fixture, so they start fresh for each test but carry over between the blocks inside one
// test. A block therefore clears the record and sets again the matches that the call before it
// changed. Many cases come in pairs that differ in one condition, so that a step which acts too
// often fails as surely as one that does nothing.
class DuplicateCorrectionTest : public ResultCorrectionTest {};

TEST_F(DuplicateCorrectionTest, SecondStreetEndingTheFirst) {
  auto p = Make(Country::kGBR);
  {
    // "STREET" is the last word of "HIGH STREET", so the second level adds nothing and its entry
    // goes. The number 5 already sits on the first level and stays there.
    AddStreet(1, "HIGH STREET", "5");
    AddStreet(2, "STREET");
    SetMatch(1, kTermStreet, 4, 7);
    SetMatch(2, kTermStreet, 1, 4);
    p->MergeStreetLevels(result, state);
    ASSERT_EQ(result.GetStreetCount(), 1u);
    EXPECT_EQ(StreetNumber(0), "5");
    // The match of the dropped level is reset along with the entry; otherwise the state would
    // still describe a street that the record no longer holds.
    EXPECT_EQ(Match(2, kTermStreet).m_i32Quality, 0);
  }
  result.Clear();
  {
    // The second street's number becomes the house number.
    AddStreet(1, "HIGH STREET");
    AddStreet(2, "STREET", "7");
    // Entry 0 of the results belongs to the first street's number and entry 1 to the second's.
    // Quality and text are both set here, because the merge has to move the whole result to entry
    // 0 and reset entry 1.
    state.m_aResults[1].m_i32Quality = 13;
    state.m_aResults[1].m_usText1 = Text("7");
    p->MergeStreetLevels(result, state);
    ASSERT_EQ(result.GetStreetCount(), 1u);
    EXPECT_EQ(StreetNumber(0), "7");
    EXPECT_EQ(state.m_aResults[0].m_i32Quality, 13);
    EXPECT_EQ(Narrow(state.m_aResults[0].m_usText1), "7");
    EXPECT_EQ(state.m_aResults[1].m_i32Quality, 0);
  }
  result.Clear();
  {
    // Numbers on both levels, or a matched second street: nothing.
    AddStreet(1, "HIGH STREET", "5");
    AddStreet(2, "STREET", "7");
    p->MergeStreetLevels(result, state);
    EXPECT_EQ(result.GetStreetCount(), 2u);
    // Taking away the second number removes the first obstacle. What still blocks the merge is the
    // match set next: kind 4 with quality 7, where the first block merged with kind 1 and quality
    // 4.
    result.ClearStreetParts(1);
    SetMatch(2, kTermStreet, 4, 7);
    p->MergeStreetLevels(result, state);
    EXPECT_EQ(result.GetStreetCount(), 2u);
  }
}

TEST_F(DuplicateCorrectionTest, BuildingEndingTheStreet) {
  auto p = Make(Country::kGBR);
  // This street match serves all three blocks below. The building match is set again before each
  // later block, because a merge resets it to quality 0.
  SetMatch(1, kTermStreet, 4, 7);
  SetMatch(1, kTermBuilding, 1, 4);
  {
    AddStreet(1, "MARKET SQUARE", "1");
    AddBuilding(1, "SQUARE");
    p->MergeBuildingIntoStreet(result, state);
    EXPECT_EQ(result.GetBuildingCount(), 0u);
    EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 0);
  }
  result.Clear();
  SetMatch(1, kTermBuilding, 1, 4);
  {
    AddStreet(1, "MARKET SQUARE");
    // Here the number is on the building and the street has none, so the number must move to the
    // street before the building is dropped, or the 3 would be lost.
    AddBuilding(1, "SQUARE", "3");
    p->MergeBuildingIntoStreet(result, state);
    EXPECT_EQ(result.GetBuildingCount(), 0u);
    EXPECT_EQ(StreetNumber(0), "3");
    EXPECT_EQ(state.m_aResults[0].m_i32Kind, 2);  // a rule match
    EXPECT_EQ(state.m_aResults[0].m_i32Quality, 4);
  }
  result.Clear();
  SetMatch(1, kTermBuilding, 1, 4);
  {
    // Both numbered: the building keeps only its number.
    AddStreet(1, "MARKET SQUARE", "1");
    // The index is kept because this building survives: the street already has number 1 and cannot
    // take the 3 as well. The repeated name is emptied and part list 0 keeps "3".
    const std::uint64_t b = AddBuilding(1, "SQUARE", "3");
    p->MergeBuildingIntoStreet(result, state);
    ASSERT_EQ(result.GetBuildingCount(), 1u);
    EXPECT_EQ(ListOf(result.GetBuildingElementList(b, 1)), "");
    EXPECT_EQ(ListOf(result.GetBuildingPartElementList(b, 0, 0)), "3");
    EXPECT_EQ(StreetNumber(0), "1");
  }
}

TEST_F(DuplicateCorrectionTest, BuildingNumberInTheName) {
  // One building at level 2: its name, its separate number, and the name expected after the trim.
  // The number has no wanted value of its own because it must come out as it went in.
  struct Case {
    const char* name;
    const char* number;
    const char* want;
  };
  // The number is cut where it stands as a whole word at the start or the end, together with the
  // blank beside it. "12ROSE" has no blank after the digits and stays whole, while a name that is
  // just "12" becomes empty.
  const Case cases[] = {
      {"12 ROSE COURT", "12", "ROSE COURT"},
      {"ROSE COURT 12", "12", "ROSE COURT"},
      {"12ROSE", "12", "12ROSE"},
      {"12", "12", ""},
  };
  auto p = Make(Country::kGBR);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    result.Clear();
    const std::uint64_t b = AddBuilding(2, c.name, c.number);
    // The call for the other level comes first, so that the unchanged name proves the level
    // argument is respected before the real trim runs.
    p->TrimBuildingDescriptor(result, 1);  // no level-1 building
    EXPECT_EQ(ListOf(result.GetBuildingElementList(b, 1)), c.name);
    p->TrimBuildingDescriptor(result, 2);
    EXPECT_EQ(ListOf(result.GetBuildingElementList(b, 1)), c.want);
    EXPECT_EQ(ListOf(result.GetBuildingPartElementList(b, 0, 0)), c.number);
  }
  result.Clear();
  // This building has a number but no name in list 1. The same number is put into list 5, which
  // shows that the trim reaches that list too and empties it.
  const std::uint64_t b = AddBuilding(1, nullptr, "12");
  result.SetBuildingElementListText(b, 5, Text("12"));
  p->TrimBuildingDescriptor(result, 1);
  EXPECT_EQ(ListOf(result.GetBuildingElementList(b, 5)), "");
}

TEST_F(DuplicateCorrectionTest, OrganizationAndBuilding) {
  auto p = Make(Country::kGBR);
  AddBuilding(1, "ACME HOUSE");
  // The organization repeats the building's full name in its list 4. When the building is raised,
  // that list is emptied, so the name stays with the building alone.
  const std::uint64_t o = result.AddOrganizationEntry(1, 0);
  result.SetOrganizationElementListText(o, 4, Text("ACME HOUSE"));
  // Only an unmatched building (quality 8) is raised.
  SetMatch(1, kTermBuilding, 4, 7);
  p->MatchBuildingByOrganization(result, state);
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 7);
  // The same record is tried again with kind 0 and quality 8. Now the step turns the match into
  // kind 6 with quality 13, which the first call refused at quality 7.
  SetMatch(1, kTermBuilding, 0, 8);
  p->MatchBuildingByOrganization(result, state);
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Kind, 6);
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 13);
  EXPECT_EQ(ListOf(result.GetOrganizationElementList(o, 4)), "");

  // An organization that ends the building's name goes.
  result.SetOrganizationElementListText(o, 1, Text("HOUSE"));
  SetMatch(1, kTermOrganization, 1, 4);
  // The match text is filled so that the check below can see it emptied; removing the entry
  // without clearing this text would leave the state naming an organization that is gone.
  Match(1, kTermOrganization).m_usText = Text("HOUSE");
  SetMatch(1, kTermBuilding, 0, 8);
  p->DropOrganizationInBuilding(result, state);
  EXPECT_EQ(result.GetOrganizationCount(), 0u);
  EXPECT_TRUE(Match(1, kTermOrganization).m_usText.IsEmpty());
  // Finding the organization inside the name raises the building only to kind 4 with quality 7,
  // less than the 6 and 13 given above when the two texts were equal.
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Kind, 4);
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 7);
}

TEST_F(DuplicateCorrectionTest, JapaneseLocalityInFrontOfTheBuilding) {
  auto p = Make(Country::kJPN);
  // Localities are added by level flag, so 4 is 1 << 2 and means level 3. That is why the matches
  // below are read at level 3.
  const std::uint64_t l = result.AddLocalityEntry(4);
  result.SetLocalityElementListText(l, 1, Text("SHIBUYA"));
  // No blank separates the two names: the locality is cut off by characters, and SHIBUYATOWER
  // without SHIBUYA leaves TOWER.
  AddBuilding(1, "SHIBUYATOWER");
  SetMatch(3, kTermLocality, 0, 8);
  SetMatch(1, kTermBuilding, 1, 4);
  p->SplitLocalityFromBuildingJPN(result, state);
  ASSERT_EQ(result.GetBuildingCount(), 1u);
  EXPECT_EQ(ListOf(result.GetBuildingElementList(0, 1)), "TOWER");
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 12);
  EXPECT_EQ(Match(3, kTermLocality).m_i32Quality, 13);
  EXPECT_EQ(Match(3, kTermLocality).m_i32Score, 1000000);

  // The entry is reused with a name that is the locality and nothing more. With no rest to keep,
  // the building is removed and its match reset, instead of an empty building staying behind.
  result.ClearBuildingEntry(0);
  result.SetBuildingElementListText(0, 1, Text("SHIBUYA"));
  // The first call changed both matches, so they are put back to their starting values.
  SetMatch(3, kTermLocality, 0, 8);
  SetMatch(1, kTermBuilding, 1, 4);
  p->SplitLocalityFromBuildingJPN(result, state);
  EXPECT_EQ(result.GetBuildingCount(), 0u);
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 0);
}

TEST_F(DuplicateCorrectionTest, BritishBuildingWordEndingTheSubBuilding) {
  auto p = Make(Country::kGBR);
  AddBuilding(1, "ROSE COURT");
  // "FLAT 2 ROSE" ends with "ROSE", the first word of the building "ROSE COURT". The word is cut
  // from the sub-building, which leaves "FLAT 2".
  const std::uint64_t s = AddUnit(1, 1, "FLAT 2 ROSE", nullptr);
  SetMatch(1, kTermBuilding, 6, 13);
  Match(1, kTermBuilding).m_i64InputTermRow = 2;
  SetMatch(1, kTermSubBuilding, 1, 4);
  p->SplitSubBuildingFromBuildingGBR(result, state);
  ASSERT_EQ(result.GetSubBuildingCount(), 1u);
  EXPECT_EQ(ListOf(result.GetSubBuildingElementList(s, 1)), "FLAT 2");
  // The building was at quality 13 before the call, and cutting the sub-building must not lower
  // it.
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 13);

  // A short rest of a candidate that the rule made: the sub-building goes.
  result.SetSubBuildingElementListText(s, 1, Text("2 ROSE"));
  // Bit 16 of the first rule set marks the record for this case. Cutting "ROSE" from "2 ROSE"
  // would leave just "2", so the whole sub-building goes, and the building falls from kind 6 and
  // quality 13 to 4 and 7.
  result.m_aui64RuleSets[0] = std::uint64_t{1} << 16;
  p->SplitSubBuildingFromBuildingGBR(result, state);
  EXPECT_EQ(result.GetSubBuildingCount(), 0u);
  EXPECT_EQ(Match(1, kTermSubBuilding).m_i32Quality, 0);
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Kind, 4);
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 7);
}

// A level-2 building given at the first level with letters and digits in
// its text takes the first building's number part away.
TEST_F(DuplicateCorrectionTest, FirstBuildingPartGivenWithTheSecondBuilding) {
  // The term row and the text go into the level-2 building match, and the slot becomes the level
  // of the input term linked to it. The last two flags say whether the record has a second
  // building and whether the first one should lose its part.
  struct Case {
    const char* name;
    std::int64_t termRow;
    std::int64_t slot;
    const char* text;
    bool secondBuilding;
    bool removed;
  };
  // The first row meets every condition, and each later row breaks one of them, so a failing row
  // names the condition that is no longer checked.
  const Case cases[] = {
      {"given at the first level", 2, 1, "BLOCK 7A", true, true},
      {"linked to another row", 3, 1, "BLOCK 7A", true, false},
      {"given at the second level", 2, 2, "BLOCK 7A", true, false},
      {"no digits", 2, 1, "BLOCK A", true, false},
      {"no letters", 2, 1, "7", true, false},
      {"no second building", 2, 1, "BLOCK 7A", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Make(Country::kSGP);
    result.Clear();
    state.Reset();
    const std::uint64_t b = AddBuilding(1, "TOWER", "7");
    if (c.secondBuilding) AddBuilding(2, "BLOCK", "7A");
    ElementMatch& upper = Match(2, kTermBuilding);
    upper.m_i64InputTermRow = c.termRow;
    upper.m_usText = Text(c.text);
    // The linked term gets the same text as the match; its level says where the input gave that
    // text, which may differ from the match's own level 2.
    LinkTerm(upper, c.text).m_i64Level = c.slot;
    p->DropFirstBuildingPart(result, state);
    // What is counted is the parts of the first building, where the 7 was, not those of the
    // second.
    EXPECT_EQ(result.GetBuildingPartCount(b), c.removed ? 0u : 1u);
  }
  // A state with one level row only: nothing.
  auto p = Make(Country::kSGP);
  result.Clear();
  state.Reset();
  state.ClearRows();
  const std::uint64_t b = AddBuilding(1, "TOWER", "7");
  AddBuilding(2, "BLOCK", "7A");
  // The returned match is not used. The call is made for its side effect of creating the first
  // level row, so the record has a level-2 building while the state has no second row to read.
  Match(1, kTermBuilding);
  p->DropFirstBuildingPart(result, state);
  EXPECT_EQ(result.GetBuildingPartCount(b), 1u);
}

}  // namespace
}  // namespace QV
