// The group rules of the removal of recurring element texts: the postal
// code split off a building, "THE" at a deeper building level, the British
// "UNIT " and building-number rules, the reverse hit of a sub-building,
// the Turkish and Canadian street rules.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// The tests build a small result record and its match state by hand, run
// CollectAndRemoveRecurringTexts once over both, and look at what is left. A text found in two
// elements is cut or moved in the record, while the kind and quality of the matches in the state
// tell how the element was settled, so both sides are checked. Several tests run the same input
// with one condition changed, such as the country, a flag or an attribute. The record and the
// state belong to the fixture, so these loops clear both before each pass.
class RecurringTextRulesTest : public ResultCorrectionTest {
 protected:
  // Reads list 1 of the residue entry, where these tests find the words moved out of a building.
  std::string Residue(std::uint64_t i) { return ListOf(result.GetResidueElementList(i, 1)); }
};

TEST_F(RecurringTextRulesTest, PostalCodeSplitOffTheBuilding) {
  for (bool numberedForm : {true, false}) {
    SCOPED_TRACE(numberedForm);
    auto p = Make(Country::kDEU);
    result.Clear();
    state.Reset();
    const std::uint64_t b = AddBuilding(1, "ROSE HOUSE 10115");
    // The token bit 0x400 decides where the rest goes once 10115 is cut off: with it ROSE HOUSE
    // stays a building, without it the entry is removed and ROSE HOUSE becomes residue.
    if (numberedForm) result.SetBuildingTokenInfo1(b, 0x400);
    result.SetPostalCodeElementListText(result.AddPostalCodeEntry(1), 0, Text("10115"));
    // The postal code starts at quality 8 and has to end at 13 with kind 6 in both passes, so the
    // split also settles the postal code.
    state.m_emPostalCode.m_i32Quality = 8;
    Match(1, kTermBuilding);
    p->CollectAndRemoveRecurringTexts(result, state);
    if (numberedForm) {
      ASSERT_EQ(result.GetBuildingCount(), 1u);
      EXPECT_EQ(ListOf(result.GetBuildingElementList(0, 1)), "ROSE HOUSE");
    } else {
      EXPECT_EQ(result.GetBuildingCount(), 0u);
      ASSERT_EQ(result.GetResidueCount(), 1u);
      EXPECT_EQ(Residue(0), "ROSE HOUSE");
    }
    EXPECT_EQ(state.m_emPostalCode.m_i32Kind, 6);
    EXPECT_EQ(state.m_emPostalCode.m_i32Quality, 13);
  }
}

TEST_F(RecurringTextRulesTest, TheBelowAnUnmatchedBuildingGoesToTheResidue) {
  for (bool marked : {true, false}) {
    SCOPED_TRACE(marked);
    auto p = Make(Country::kGBR);
    result.Clear();
    state.Reset();
    AddBuilding(1, "ROSE COURT");
    AddBuilding(2, "The");
    SetMatch(1, kTermBuilding, 0, 8);
    // The flag sits on the first level, yet it decides about the entry of the second: with it
    // "The" leaves the buildings for the residue, without it both buildings stay.
    Match(1, kTermBuilding).m_bUnmatched = marked ? 1 : 0;
    Match(2, kTermBuilding);
    p->CollectAndRemoveRecurringTexts(result, state);
    EXPECT_EQ(result.GetBuildingCount(), marked ? 1u : 2u);
    EXPECT_EQ(result.GetResidueCount(), marked ? 1u : 0u);
    if (marked) {
      EXPECT_EQ(Residue(0), "The");
    }
  }
}

TEST_F(RecurringTextRulesTest, BritishUnitWordsCountAsRecurring) {
  for (std::int32_t country : {Country::kGBR, Country::kDEU}) {
    SCOPED_TRACE(country);
    auto p = Make(country);
    result.Clear();
    state.Reset();
    // The two texts share the word UNIT but not the number. For Great Britain that is enough: the
    // sub-building goes and the building falls from quality 8 to 7. For Germany the entry and the
    // quality 8 stay.
    AddBuilding(1, "UNIT 5 ROSE");
    AddUnit(1, 1, "UNIT 7", nullptr);
    SetMatch(1, kTermBuilding, 0, 8);
    Match(1, kTermSubBuilding);
    p->CollectAndRemoveRecurringTexts(result, state);
    const bool gbr = country == Country::kGBR;
    EXPECT_EQ(result.GetSubBuildingCount(), gbr ? 0u : 1u);
    EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, gbr ? 7 : 8);
  }
}

TEST_F(RecurringTextRulesTest, ReverseHitCutsTheRecordOffTheSubBuilding) {
  struct Case {
    const char* building;
    const char* unit;
    const char* want;
  };
  // Here the shorter text is the building, so it is cut out of the sub-building instead of the
  // sub-building being removed. The cases cover a hit at the start, where NORD leaves FLUEGEL, and
  // one at the end, where FLUEGEL leaves NORD.
  const Case cases[] = {
      {"NORD", "NORD FLUEGEL", "FLUEGEL"},
      {"FLUEGEL", "NORD FLUEGEL", "NORD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.building);
    auto p = Make(Country::kDEU);
    result.Clear();
    state.Reset();
    AddBuilding(1, c.building);
    const std::uint64_t s = AddUnit(1, 1, c.unit, nullptr);
    SetMatch(1, kTermBuilding, 0, 8);
    Match(1, kTermSubBuilding);
    p->CollectAndRemoveRecurringTexts(result, state);
    ASSERT_EQ(result.GetSubBuildingCount(), 1u);
    EXPECT_EQ(ListOf(result.GetSubBuildingElementList(s, 1)), c.want);
    EXPECT_EQ(Match(1, kTermBuilding).m_i32Kind, 6);  // settled against its own text
    EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 13);
  }
}

TEST_F(RecurringTextRulesTest, TurkishNumberNeedsTwoNumberedStreets) {
  for (std::int32_t country : {Country::kTUR, Country::kDEU}) {
    SCOPED_TRACE(country);
    auto p = Make(country);
    result.Clear();
    state.Reset();
    AddStreet(1, "ATATURK CADDESI", "12");
    // The building repeats the house number of the street. Germany takes the 12 off the street;
    // Turkey keeps it, as there is just one numbered street.
    AddBuilding(1, "12");
    SetMatch(1, kTermStreet, 4, 7);
    SetMatch(1, kTermBuilding, 0, 8);
    state.m_aResults[0].m_i32Quality = 4;
    p->CollectAndRemoveRecurringTexts(result, state);
    EXPECT_EQ(StreetNumber(0), country == Country::kTUR ? "12" : "-");
  }
}

TEST_F(RecurringTextRulesTest, BritishSecondStreetNumberMovesToTheBuilding) {
  auto p = Make(Country::kGBR);
  // The street carries the flag of the second level and the same name as the building. It is
  // removed, but its 5 must not be lost and becomes the first part of the building.
  AddStreet(2, "ROSE COURT", "5");
  AddBuilding(1, "ROSE COURT");
  SetMatch(1, kTermBuilding, 0, 8);
  Match(2, kTermStreet);
  p->CollectAndRemoveRecurringTexts(result, state);
  EXPECT_EQ(result.GetStreetCount(), 0u);
  ASSERT_EQ(result.GetBuildingCount(), 1u);
  ASSERT_EQ(result.GetBuildingPartCount(0), 1u);
  EXPECT_EQ(ListOf(result.GetBuildingPartElementList(0, 0, 0)), "5");
  // The result moves along with the number: slot 4 belongs to the building and now holds kind 2
  // and quality 4.
  EXPECT_EQ(state.m_aResults[4].m_i32Kind, 2);
  EXPECT_EQ(state.m_aResults[4].m_i32Quality, 4);
}

TEST_F(RecurringTextRulesTest, BritishBuildingNumberJoinsTheName) {
  for (std::uint32_t attr : {0x20u, 0u}) {
    SCOPED_TRACE(attr);
    auto p = Make(Country::kGBR);
    result.Clear();
    state.Reset();
    const std::uint64_t b = AddBuilding(1, "ROSE COURT", "5");
    // With 0x20 set the part 5 is appended to the name and removed as a part, so it does not
    // appear twice. With 0 the name and the one part stay as they were.
    result.SetBuildingAttr1(b, attr);
    Match(1, kTermBuilding);
    p->CollectAndRemoveRecurringTexts(result, state);
    EXPECT_EQ(ListOf(result.GetBuildingElementList(b, 1)), attr != 0 ? "ROSE COURT 5" : "ROSE COURT");
    EXPECT_EQ(result.GetBuildingPartCount(b), attr != 0 ? 0u : 1u);
  }
}

TEST_F(RecurringTextRulesTest, CanadianPostDescriptorBecomesOneItem) {
  auto p = Make(Country::kCAN);
  const std::uint64_t s = AddStreet(1, "MAIN", "10");
  result.SetStreetElementListText(s, 4, Text("ST  W"));
  // Makes sure the descriptor starts as several items; otherwise the count of 1 below would hold
  // even if nothing had been joined.
  ASSERT_GT(result.GetStreetElementList(s, 4).Count(), 1u);
  p->CollectAndRemoveRecurringTexts(result, state);
  EXPECT_EQ(result.GetStreetElementList(s, 4).Count(), 1u);
  // The double blank survives, so the items are joined with their separators and not rebuilt with
  // single blanks.
  EXPECT_EQ(ListOf(result.GetStreetElementList(s, 4)), "ST  W");
}

// Streets, delivery services and sub-buildings below the second level have
// no part phase: their parts stay and no result slot is read (a level of 3
// once gave the slot 2^32 - 1, read past the slot table).
TEST_F(RecurringTextRulesTest, EntriesBelowTheSecondLevelHaveNoPartPhase) {
  auto p = Make(Country::kDEU);
  // Level flags: one bit per level.
  AddStreet(1, "HAUPTSTRASSE", "5");
  AddStreet(2, "BAHNHOFSTRASSE", "7");
  // The flag 4 is the bit of level 3, which the SetMatch loop below reaches as its last level.
  AddStreet(4, "GARTENWEG", "9");
  for (int slot = 0; slot < kNumberSlots; ++slot) state.m_aResults[slot].m_i32Quality = 4;
  for (int level = 1; level <= 3; ++level) SetMatch(level, kTermStreet, 2, 4);
  p->CollectAndRemoveRecurringTexts(result, state);
  // The entries keep their order: the last one is the third level's.
  ASSERT_GE(result.GetStreetCount(), 1u);
  // The counts are unsigned, so the assertion before this is what keeps "count - 1" from wrapping
  // on an empty record. Counting from the end also finds the third level if an earlier street was
  // removed.
  EXPECT_EQ(result.GetStreetPartCount(result.GetStreetCount() - 1), 1u);
}

}  // namespace
}  // namespace QV
