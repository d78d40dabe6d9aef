// Australian and New Zealand result hooks: the address-type letters, the
// preference veto of the two countries, the single building moved to the
// second level and the relaxed sub-building results.

#include <gtest/gtest.h>

#include "tests/processors/countries/aus/AusTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Letter runs the address-type hook on the processor's working match state with an empty
// reference, so the outcome depends on the matches, run flags, level and result entries a test has
// set. Set writes to row 0 only and resets the score to 0 when none is given.
class AusResultHooksTest : public AusTest {
 protected:
  // The letter SetAddressType gives for the current state.
  std::string Letter(AusProbe& p, CandidateRecord& result) {
    const CandidateReference reference(&allocator);
    p.SetAddressType(result, p.m_matchState, reference);
    return Narrow(result.resultTexts[kAddressType]);
  }
  void Set(AusProbe& p, std::int64_t kind, std::int32_t quality, std::int32_t score = 0) {
    ElementMatch& m = p.Match(0, kind);
    m.m_i32Quality = quality;
    m.m_i32Score = score;
  }
};

// The first three cases have a non-zero result level, where the mode matters: level 2 gives "U" in
// batch mode, but "S" in fast completion with a street of quality 13 and full score. The others
// use level 0 and probe the score limits from both sides, such as an organization at 700000 giving
// "F" and at 699999 giving "S".
TEST_F(AusResultHooksTest, AddressTypeLetters) {
  struct Case {
    std::int32_t mode;
    std::int32_t level;
    std::int32_t organization, organizationScore, street, streetScore, building;
    std::int32_t delivery;
    std::uint32_t runFlags;
    const char* letter;
  };
  const Case cases[] = {
      {kProcessBatch, 2, 0, 0, 0, 0, 0, 0, 0, "U"},
      {kProcessFastCompletion, 2, 0, 0, 13, 1000000, 0, 0, 0, "S"},
      {kProcessFastCompletion, 7, 0, 0, 0, 0, 0, 0, 0, "U"},
      {kProcessBatch, 0, 7, 0, 6, 0, 6, 0, 0, "L"},
      {kProcessBatch, 0, 7, 700000, 7, 0, 0, 0, 0, "F"},
      {kProcessBatch, 0, 7, 699999, 7, 0, 0, 0, 0, "S"},
      {kProcessBatch, 0, 8, 0, 7, 0, 0, 7, 0x8, "R"},
      {kProcessBatch, 0, 0, 0, 0, 0, 0, 7, 0, "P"},
      {kProcessBatch, 0, 0, 0, 7, 750000, 0, 0, 0, "S"},
      {kProcessBatch, 0, 0, 0, 7, 749999, 0, 0, 0, "S"},  // the base's choice: a street entry
      {kProcessBatch, 0, 0, 0, 0, 0, 10, 0, 0, "B"},
  };
  for (const Case& k : cases) {
    auto p = Make(Country::kAUS, k.mode);
    CandidateRecord& result = p->AddResult();
    // Every case gets a street entry, which the base's choice relies on: the street scored 749999
    // still ends as "S" because of it.
    result.AddStreetEntry(0x1, 0, 0);
    p->SetResultLevel(k.level);
    Set(*p, kTermOrganization, k.organization, k.organizationScore);
    Set(*p, kTermStreet, k.street, k.streetScore);
    Set(*p, kTermBuilding, k.building);
    Set(*p, kTermDeliveryService, k.delivery);
    // Bit 0x8 marks a rural delivery. WriteDeliveryServicePart normally sets it from the type
    // flags; here it is set directly, and it turns the delivery letter from "P" into "R".
    p->m_ui32RunFlags = k.runFlags;
    EXPECT_EQ(Letter(*p, result), k.letter) << k.mode << " " << k.level << " " << k.organization
                                            << " " << k.street << " " << k.streetScore;
  }
  // A street of 749,999 without street or building entries but with a
  // delivery entry falls to the base's "P".
  auto p = Make();
  CandidateRecord& box = p->AddResult();
  box.AddDeliveryServiceEntry(0x1);
  Set(*p, kTermStreet, 7, 749999);
  EXPECT_EQ(Letter(*p, box), "P");
}

// The hook changes the record and the match state together: the text moves to a new entry of level
// 2, and a second match row is added for it. The old entry stays in place at level 1, so entries
// and rows keep the same indexes.
TEST_F(AusResultHooksTest, SingleBuildingMovesToTheSecondLevel) {
  auto p = Make();
  CandidateRecord& result = p->AddResult();
  result.SetBuildingElementListText(result.AddBuildingEntry(0x1, 0, 0), 1, T("TOWER"));
  ElementMatch& b = p->Match(0, kTermBuilding);
  b.m_i32Kind = 3;
  b.m_i32Quality = 7;
  p->PrepareResultRecord(result, p->m_matchState);
  ASSERT_EQ(result.GetBuildingCount(), 2u);
  // The entry's original 0x1 is kept and 0x40 is added to it.
  EXPECT_EQ(result.GetBuildingLevelFlags(0), 0x41u);
  EXPECT_EQ(result.GetBuildingLevel(1), 2u);
  EXPECT_EQ(Narrow(result.GetBuildingElementList(1, 1).JoinText()), "TOWER");
  // The row count must be checked before Match(1, ...) is called, because Match appends missing
  // rows and would hide a row the hook failed to add.
  ASSERT_EQ(p->m_matchState.m_rows.Count(), 2u);
  // The match is fetched again instead of being read through b, since the hook has added a row
  // after b was taken.
  EXPECT_EQ(p->Match(0, kTermBuilding).m_i32Kind, 0);
  EXPECT_EQ(p->Match(0, kTermBuilding).m_i32Quality, 8);
  EXPECT_EQ(p->Match(1, kTermBuilding).m_i32Kind, 2);
  EXPECT_EQ(p->Match(1, kTermBuilding).m_i32Quality, 4);

  // Two buildings, or a state without rows: nothing changes.
  p->PrepareResultRecord(result, p->m_matchState);
  EXPECT_EQ(result.GetBuildingCount(), 2u);
  MatchState empty(&allocator);
  CandidateRecord& other = p->AddResult();
  other.AddBuildingEntry(0x1, 0, 0);
  p->PrepareResultRecord(other, empty);
  EXPECT_EQ(other.GetBuildingCount(), 1u);
  EXPECT_EQ(empty.m_rows.Count(), 0u);
}

// The first word is cleared beforehand, so the value read back holds just the bits the hook adds:
// 0x20 and 0x40 for Australia, none for New Zealand.
TEST_F(AusResultHooksTest, RelaxedSubBuildingKindsOnlyInAustralia) {
  for (const std::int32_t country : {Country::kAUS, Country::kNZL}) {
    auto p = Make(country);
    ASSERT_NE(p->m_referenceKinds.WordCount(), 0u);
    p->m_referenceKinds.Words()[0] = 0;
    p->AddRelaxedElementKinds();
    EXPECT_EQ(p->m_referenceKinds.Words()[0], country == Country::kAUS ? 0x60u : 0u);
  }
}

// Holds two match states and their references for a pair of comparisons. The comparisons receive
// pointers to them, so a test can alter a state or reference and call VetoPreference again without
// rebuilding x and y.
class AusPreferenceTest : public AusTest {
 protected:
  void SetUp() override {
    // Both references start with the same codes text. In the literal, the hex escape ends at "S"
    // because that is no hex digit; a letter from A to F there would be read as part of the
    // escape.
    for (CandidateReference* r : {&refA, &refB})
      r->m_ausTexts[kReferenceValuesCodes] = T("_X_\xA4S101");
  }
  static ElementMatch& At(MatchState& s, std::uint64_t row, std::int64_t kind) {
    while (s.m_rows.Count() <= row) s.m_rows.AppendNew();
    return s.m_rows[row].m_aMatches[kind];
  }
  MatchState a{&allocator};
  MatchState b{&allocator};
  CandidateReference refA{&allocator};
  CandidateReference refB{&allocator};
};

// Both sides carry the same rural text and index, so the veto rests on what b alone has: a street
// of quality 7 and a first result of kind 4. Lowering the street to 6, or giving a the same kind
// 4, lifts it.
TEST_F(AusPreferenceTest, NewZealandRuralReadingWithoutNumberIsVetoed) {
  auto p = Make(Country::kNZL);
  for (MatchState* s : {&a, &b}) {
    At(*s, 0, kTermDeliveryService).m_usText = T("RD 2");
    At(*s, 0, kTermDeliveryService).m_i32Index = 4;
  }
  At(b, 0, kTermStreet).m_i32Quality = 7;
  b.m_aResults[0].m_i32Kind = 4;
  CandidateComparison x(&allocator, &a, &refA, nullptr, Country::kNZL, kProcessBatch);
  CandidateComparison y(&allocator, &b, &refB, nullptr, Country::kNZL, kProcessBatch);
  EXPECT_TRUE(p->VetoPreference(x, y));
  At(b, 0, kTermStreet).m_i32Quality = 6;
  EXPECT_FALSE(p->VetoPreference(x, y));
  At(b, 0, kTermStreet).m_i32Quality = 7;
  a.m_aResults[0].m_i32Kind = 4;
  EXPECT_FALSE(p->VetoPreference(x, y));
  // Kind 0 is restored so that the text is the one difference from the first vetoed state; "RDX"
  // in place of "RD 2" on side a still leads to the veto.
  a.m_aResults[0].m_i32Kind = 0;
  At(a, 0, kTermDeliveryService).m_usText = T("RDX");
  EXPECT_TRUE(p->VetoPreference(x, y));
}

// Starts from a state that is vetoed, then breaks one condition at a time and restores it before
// the next, so each expected false has a single cause.
TEST_F(AusPreferenceTest, AustralianUnitWordOfAnotherCodeIsVetoed) {
  auto p = Make(Country::kAUS);
  At(a, 0, kTermSubBuilding).m_i32UnitCode = 2;   // STU against STUDIO
  At(b, 0, kTermSubBuilding).m_i32UnitCode = 15;  // STE against SUITE
  for (MatchState* s : {&a, &b}) At(*s, 0, kTermStreet).m_i32Quality = 6;
  CandidateComparison x(&allocator, &a, &refA, nullptr, Country::kAUS, kProcessBatch);
  CandidateComparison y(&allocator, &b, &refB, nullptr, Country::kAUS, kProcessBatch);
  // The veto needs these outcomes on x; raising m_eBuilding alone to 2 further down is enough to
  // lift it.
  x.m_ePostal = x.m_eLocalitySame = x.m_eStreetSame = x.m_eBuilding = x.m_eResult2 = 1;
  EXPECT_TRUE(p->VetoPreference(x, y));
  // Delivery matches of different quality, or an unsettled street.
  At(a, 0, kTermDeliveryService).m_i32Quality = 7;
  EXPECT_FALSE(p->VetoPreference(x, y));
  At(a, 0, kTermDeliveryService).m_i32Quality = 0;
  refB.m_ausTexts[kReferenceValuesCodes] = UniString(&allocator);
  EXPECT_FALSE(p->VetoPreference(x, y));
  refB.m_ausTexts[kReferenceValuesCodes] = T("_X_\xA4S101");
  x.m_eBuilding = 2;
  EXPECT_FALSE(p->VetoPreference(x, y));
  x.m_eBuilding = 1;
  // Only a receives a score, so the two states no longer agree in their totals. Nothing is
  // restored afterwards because this is the last check.
  a.m_i32Score = 1;
  EXPECT_FALSE(p->VetoPreference(x, y));
}

}  // namespace
}  // namespace QV::ProcessorTesting
