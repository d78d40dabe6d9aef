// The alternatives recorded by the ranking in the interactive modes and the
// slot given up in a full FASTCOMPLETION list.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/ranking/RankingProcessorProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::RankingProcessorProbe;
using ProcessorTesting::Text;

class RankingSlotsTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<RankingProcessorProbe> Make(std::int32_t mode) {
    AddParseCandidates(2);
    result.MaxResultCount = 10;
    auto p = std::make_unique<RankingProcessorProbe>(Arguments(Country::kDEU, mode));
    // One ranked candidate (reference 1/2, locality 5) and a current one
    // (reference 3/4, locality 6), both with reference texts.
    p->m_matchState.Reset();
    p->m_matchState.m_i32Score = 900000;
    p->m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Index = 5;
    p->m_currentReference.m_ausTexts[0] = Text(&allocator, "A\xA4S");
    p->m_currentReference.m_i32RecordIndex = 1;
    p->m_currentReference.m_i32LookupId = 2;
    p->StoreCurrentCandidate(0);
    p->m_stSavedStatesInUse = 1;
    p->m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Index = 6;
    p->m_matchState.m_stCurrentCandidate = 1;
    p->m_currentReference.m_i32RecordIndex = 3;
    p->m_currentReference.m_i32LookupId = 4;
    return p;
  }
};

TEST_F(RankingSlotsTest, RankedAlternativesAreNotCheckedForRepeats) {
  auto p = Make(kProcessInteractive);
  p->AddRankedAsAlternative(0);
  p->AddRankedAsAlternative(0);
  ASSERT_EQ(p->m_currentAlternatives.Count(), 2u);
  const CandidateAlternative& item = p->m_currentAlternatives.Items()[1];
  EXPECT_EQ(item.m_i32LocalityIndex, 5);
  EXPECT_EQ(item.m_i32SecondId, 2);
  EXPECT_EQ(item.m_i32FirstId, 1);
}

TEST_F(RankingSlotsTest, CurrentAlternativeIsRecordedOncePerSlot) {
  auto p = Make(kProcessInteractive);
  p->AddCurrentAsAlternative(0);
  p->AddCurrentAsAlternative(0);
  ASSERT_EQ(p->m_rankedAlternatives[0].Count(), 1u);
  EXPECT_EQ(p->m_rankedAlternatives[0].Items()[0].m_i32SecondId, 4);
  EXPECT_EQ(p->m_rankedAlternatives[0].Items()[0].m_i64Candidate, 1);
}

TEST_F(RankingSlotsTest, AlternativesOnlyInTheInteractiveModes) {
  auto p = Make(kProcessBatch);
  p->AddCurrentAsAlternative(0);
  p->AddRankedAsAlternative(0);
  EXPECT_EQ(p->m_currentAlternatives.Count(), 0u);
  EXPECT_EQ(p->m_rankedAlternatives[0].Count(), 0u);
}

TEST_F(RankingSlotsTest, AlternativeAlreadyRanked) {
  auto p = Make(kProcessInteractive);
  EXPECT_TRUE(p->IsAlternativeRanked(2, 5));   // slot 0
  EXPECT_FALSE(p->IsAlternativeRanked(2, 6));
  EXPECT_FALSE(p->IsAlternativeRanked(4, 6));  // the current candidate is not ranked
  EXPECT_TRUE(p->IsAlternativeRanked(-1, 6));
  EXPECT_TRUE(p->IsAlternativeRanked(4, -1));
  p->m_matchStates[0].m_i32Score = 0;  // a dropped slot does not count
  EXPECT_FALSE(p->IsAlternativeRanked(2, 5));
}

// A candidate matched without a record (an area entry a scope pass read,
// its reference text emptied by the reset) has no composed reference: it
// never keeps the record and postal code of the candidate noted before it.
TEST_F(RankingSlotsTest, ACandidateWithoutAReferenceTextKeepsNoEarlierRecord) {
  auto p = Make(kProcessBatch);
  p->m_usReferenceText = Text(&allocator, "__A__\xA4S101");
  p->m_usSubEntryText = Text(&allocator, "12|14");
  p->m_matchState.m_emPostalCode.m_usText = Text(&allocator, "4600008");
  p->NoteCurrentReference();
  EXPECT_FALSE(p->m_currentReference.m_ausTexts[kReferenceValuesCodes].IsEmpty());
  EXPECT_FALSE(p->m_currentReference.m_ausTexts[kReferencePostalCode].IsEmpty());

  p->m_usReferenceText = Text(&allocator, "");
  p->m_usSubEntryText = Text(&allocator, "");
  p->m_matchState.m_emPostalCode.Reset(false);
  p->NoteCurrentReference();
  EXPECT_TRUE(p->m_currentReference.m_ausTexts[kReferenceValuesCodes].IsEmpty());
  EXPECT_TRUE(p->m_currentReference.m_ausTexts[kReferenceElementValues].IsEmpty());
  EXPECT_TRUE(p->m_currentReference.m_ausTexts[kReferencePostalCode].IsEmpty());
}

TEST_F(RankingSlotsTest, ReplaceableSlotOfAShortFastCompletionList) {
  auto p = Make(kProcessFastCompletion);
  EXPECT_EQ(p->FindReplaceableCandidate(), 0u);
}

// In a full FASTCOMPLETION list the slot given up is the lowest total, but
// a slot beaten by another is given up before any slot that beats it, and
// a slot beaten by the one after it stays the choice.
TEST_F(RankingSlotsTest, FastCompletionGivesUpBeatenSlotsFirst) {
  auto p = Make(kProcessFastCompletion);
  const std::int32_t totals[] = {800000, 900000, 850000};
  for (std::uint64_t i = 0; i < 3; ++i) {
    p->m_matchState.m_i32Score = totals[i];
    p->m_matchState.m_stCurrentCandidate = i;
    p->StoreCurrentCandidate(i);
  }
  p->m_stSavedStatesInUse = 3;
  EXPECT_EQ(p->FindReplaceableCandidate(), 0u);
  SetBit(p->m_savedReferences[0].m_bsCompared, 1);  // slot 0 beats slot 1
  EXPECT_EQ(p->FindReplaceableCandidate(), 2u);
  SetBit(p->m_savedReferences[2].m_bsCompared, 1);  // and so does slot 2
  EXPECT_EQ(p->FindReplaceableCandidate(), 1u);
  // Outside FASTCOMPLETION the beaten marks do not count.
  auto batch = Make(kProcessBatch);
  for (std::uint64_t i = 0; i < 3; ++i) {
    batch->m_matchState.m_i32Score = totals[i];
    batch->StoreCurrentCandidate(i);
  }
  batch->m_stSavedStatesInUse = 3;
  SetBit(batch->m_savedReferences[0].m_bsCompared, 1);
  EXPECT_EQ(batch->FindReplaceableCandidate(), 0u);
}

}  // namespace
}  // namespace QV
