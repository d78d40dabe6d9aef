// The processor's containers: growth of the pointer lists and record arrays,
// ownership of their elements, order on removal and failures that change
// nothing.

#include <gtest/gtest.h>

#include <vector>

#include "processors/candidates/CandidateAttributes.h"
#include "processors/candidates/CandidateList.h"
#include "processors/candidates/CandidateReference.h"
#include "processors/matching/ElementMatchEntry.h"
#include "processors/terms/InputTermRow.h"
#include "processors/search/ReferencePairArray.h"
#include "processors/base/ProcessorSnapshot.h"
#include "processors/search/ReferenceWorkBlock.h"
#include "processors/terms/SearchTermList.h"
#include "processors/terms/TermCoverageRecord.h"
#include "processors/rules/TextGroupPair.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

std::vector<std::uint64_t> CapacitiesWhileFilling(std::int32_t mode, int appends) {
  TestAllocator allocator;
  InputTermRow row(&allocator, mode);
  std::vector<std::uint64_t> seen;
  for (int i = 0; i < appends; ++i) {
    row.AppendNew();
    if (seen.empty() || seen.back() != row.Capacity()) seen.push_back(row.Capacity());
  }
  return seen;
}

TEST(OwnedPointerListTest, GrowsByTheRuleOfItsMode) {
  EXPECT_EQ(CapacitiesWhileFilling(1, 26), (std::vector<std::uint64_t>{2, 4, 6, 8, 11, 15, 20, 26}));
  EXPECT_EQ(CapacitiesWhileFilling(2, 12), (std::vector<std::uint64_t>{3, 6, 9, 12}));
  EXPECT_EQ(CapacitiesWhileFilling(3, 33), (std::vector<std::uint64_t>{4, 9, 15, 23, 33}));
}

TEST(OwnedPointerListTest, AppendStoresASeparateCopyOfTheCandidate) {
  TestAllocator allocator;
  {
    CandidateList candidates(&allocator, 1);
    AddressRecord source(&allocator);
    source.AddStreetEntry(1, 0, 0);
    CandidateRecord& copy = candidates.AppendCopy(source);
    EXPECT_EQ(candidates.Count(), 1u);
    EXPECT_EQ(candidates.Capacity(), 2u);
    EXPECT_NE(static_cast<AddressRecord*>(&copy), &source);
    source.AddStreetEntry(2, 0, 0);
    EXPECT_EQ(copy.GetStreetCount(), 1u);
    EXPECT_EQ(source.GetStreetCount(), 2u);
  }
  EXPECT_EQ(allocator.liveBytes, 0);
  EXPECT_EQ(allocator.allocations, allocator.frees);
}

TEST(OwnedPointerListTest, RemoveAtKeepsTheOrderOfTheOthers) {
  TestAllocator allocator;
  InputTermRow row(&allocator, 1);
  for (const char* text : {"A", "B", "C"}) row.AppendNew().m_usEntryText = Text(&allocator, text);
  row.RemoveAt(0);
  ASSERT_EQ(row.Count(), 2u);
  EXPECT_EQ(Narrow(row[0].m_usEntryText), "B");
  EXPECT_EQ(Narrow(row[1].m_usEntryText), "C");
  row.RemoveAt(1);
  ASSERT_EQ(row.Count(), 1u);
  EXPECT_EQ(Narrow(row[0].m_usEntryText), "B");
  EXPECT_THROW(row.RemoveAt(1), ZBRL::Exception::AssertException);
  row.Destroy();
  EXPECT_EQ(row.Capacity(), 0u);
  EXPECT_EQ(allocator.liveBytes, 0);
}

TEST(OwnedPointerListTest, AFailingCopyLeavesTheListAsItWas) {
  TestAllocator allocator;
  CandidateList candidates(&allocator, 1);
  AddressRecord source(&allocator);
  source.AddStreetEntry(1, 0, 0);
  candidates.AppendCopy(source);
  candidates.AppendCopy(source);  // capacity 2 is full now
  const std::int64_t before = allocator.liveBytes;
  for (std::uint64_t n = 1; n < 8; ++n) {
    allocator.FailAfter(n);
    try {
      candidates.AppendCopy(source);
      allocator.StopFailing();
      candidates.PopLast();
      break;
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
      allocator.StopFailing();
      EXPECT_EQ(candidates.Count(), 2u) << "failing allocation " << n;
      EXPECT_EQ(candidates[1].GetStreetCount(), 1u);
    }
  }
  EXPECT_GE(allocator.liveBytes, before);  // the pointer array may have grown
  candidates.Destroy();
  source.Clear();
}

TEST(OwnedPointerListTest, SearchTermsKeepKindAndCountryOnReset) {
  TestAllocator allocator;
  SearchTermList terms(&allocator, 1);
  SearchTerm& term = terms.AppendNew(77, std::int64_t{0}, std::int64_t{1});
  term.m_i64InputTermRow = 3;
  term.m_i64InputTermColumn = 2;
  term.m_usKeyText = Text(&allocator, "KEY");
  term.Reset();
  EXPECT_EQ(term.m_i64Kind, 0);
  EXPECT_EQ(term.m_i64SubKind, 1);
  EXPECT_EQ(term.m_i32Country, 77);
  EXPECT_EQ(term.m_i64InputTermRow, -1);
  EXPECT_EQ(term.m_i64InputTermColumn, -1);
  EXPECT_TRUE(term.m_usKeyText.IsEmpty());
}

TEST(RecordArrayTest, GrowsExactlyAndCopiesEveryRecord) {
  TestAllocator allocator;
  CandidateAttributesArray array(&allocator);
  array.Reserve(100);
  for (int i = 0; i < 100; ++i) {
    CandidateAttributes& a = array.AppendNew();
    a.m_ai32Values[0] = i;
    a.m_ausTexts[0] = Text(&allocator, "A LONG TEXT THAT LEAVES THE INLINE BUFFER OF ITS STRING");
  }
  array.Reserve(50);
  EXPECT_EQ(array.Capacity(), 100u);
  array.AppendNew().m_ai32Values[0] = 100;
  EXPECT_EQ(array.Capacity(), 101u);
  ASSERT_EQ(array.Count(), 101u);
  for (int i = 0; i < 101; ++i) EXPECT_EQ(array[i].m_ai32Values[0], i);
  EXPECT_EQ(Narrow(array[99].m_ausTexts[0]).substr(0, 6), "A LONG");
  EXPECT_EQ(array[100].m_abTrailFlags[0], 1);
  array.Destroy();
  EXPECT_EQ(allocator.liveBytes, 0);
}

TEST(RecordArrayTest, AFailedGrowthKeepsTheOldRecords) {
  TestAllocator allocator;
  CandidateAttributesArray array(&allocator);
  array.Reserve(2);
  for (int i = 0; i < 2; ++i) {
    array.AppendNew().m_ausTexts[1] =
        Text(&allocator, "ANOTHER LONG TEXT THAT LEAVES THE INLINE BUFFER");
  }
  allocator.FailAfter(2);  // the block, then the first text copy fails
  EXPECT_THROW(array.Reserve(3), ZBRL::Exception::OutOfMemoryException);
  allocator.StopFailing();
  EXPECT_EQ(array.Capacity(), 2u);
  EXPECT_EQ(array.Count(), 2u);
  EXPECT_EQ(Narrow(array[1].m_ausTexts[1]).substr(0, 7), "ANOTHER");
  array.Destroy();
  EXPECT_EQ(allocator.liveBytes, 0);
}

TEST(ReferencePairArrayTest, CopiesHaveExactlyTheSourceCount) {
  TestAllocator allocator;
  ReferencePairArray empty(&allocator, 1);
  ReferencePairArray emptyCopy(&allocator, empty);
  EXPECT_EQ(emptyCopy.Capacity(), 0u);
  EXPECT_EQ(emptyCopy.Items(), nullptr);

  ReferencePairArray three(&allocator, 1);
  for (std::uint32_t i = 1; i <= 3; ++i) {
    const ReferencePair pair = ReferencePair::Of(i, 10 * i);
    three.Append(&pair);
  }
  EXPECT_EQ(three.Capacity(), 4u);
  ReferencePairArray copy(&allocator, three);
  EXPECT_EQ(copy.Capacity(), 3u);
  EXPECT_EQ(copy.GrowthMode(), 1);
  EXPECT_EQ(copy[2].StateId(), 3u);
  EXPECT_EQ(copy[2].ReferenceId(), 30u);

  ReferencePairArrayList lists(&allocator);
  lists.Reserve(100);
  lists.AppendNew(1);
  EXPECT_EQ(lists.Count(), 1u);
  EXPECT_EQ(lists[0].Count(), 0u);
}

TEST(ProcessorRecordsTest, InitialValuesAndCopiesGiveEverythingBack) {
  TestAllocator allocator;
  {
    CandidateReferenceArray references(&allocator);
    references.Reserve(1);
    CandidateReference& current = references.AppendNew();
    EXPECT_EQ(current.m_abFlags[5], 1);
    EXPECT_EQ(current.m_bsCompared.BitCapacity(), 128u);
    current.m_texts.AddText(Text(&allocator, "12"), 0);
    current.m_ausTexts[6] = Text(&allocator, "A TEXT THAT LEAVES THE INLINE BUFFER OF A STRING");
    references.AppendCopy(current);  // grows 1 -> 2 with a deep copy
    EXPECT_EQ(references[1].m_texts.EntryCount(), 1u);
    EXPECT_EQ(references[1].m_texts.EntryCapacity(), 1u);

    CandidateAttributes attributes(&allocator);
    attributes.m_ai32Values[3] = 7;
    attributes.m_abTrailFlags[0] = 0;
    attributes.m_ausTexts[2] = Text(&allocator, "X");
    attributes.Reset();
    EXPECT_EQ(attributes.m_ai32Values[3], 0);
    EXPECT_EQ(attributes.m_abTrailFlags[0], 1);
    EXPECT_TRUE(attributes.m_ausTexts[2].IsEmpty());

    ElementMatchEntryList entries(&allocator, 1);
    entries.AppendNew().m_match.m_i32Score = 5;
    ProcessorSnapshot snapshot(&allocator);
    snapshot.m_firstMatches.AppendNew().m_i32Score = 3;
    TextGroupPair groups(&allocator);
    TermCoverageRecord coverage(&allocator);
    EXPECT_EQ(coverage.m_ai64Rows[7], -1);
    ReferenceWorkBlock work(&allocator);
    work.m_subEntryText.Append(std::uint8_t{'S'});
    work.Release();
    EXPECT_EQ(work.m_subEntryText.Count(), 0u);
  }
  EXPECT_EQ(allocator.liveBytes, 0);
  EXPECT_EQ(allocator.allocations, allocator.frees);
}

}  // namespace
}  // namespace QV
