// The word list of the candidates' extra names and whole-line streets.

#include <gtest/gtest.h>

#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The tests cover two helpers of the match workspace. AddCandidateWord collects names into records
// that candidates share: the name is trimmed and upper-cased before it is looked up, so " rose
// court " and "ROSE COURT" meet in one record. MarkWholeLineStreet sets or clears flag 3 of an
// input term, depending on whether its text fills a whole address line.
TEST(CandidateWordsTest, CandidatesShareTheRecordOfAName) {
  ProcessorTesting::TestAllocator allocator;
  ProcessorTesting::TestWorkspace work(&allocator, Country::kGBR);
  UniString a = ProcessorTesting::Text(&allocator, " rose court ");
  UniString b = ProcessorTesting::Text(&allocator, "ROSE COURT");
  work.AddCandidateWord(a, 0, 2);
  work.AddCandidateWord(b, 3, 2);
  UniString empty(&allocator);
  // An empty name adds no record, so the count stays 1.
  work.AddCandidateWordIfAny(empty, 1, 3);
  ASSERT_EQ(work.m_wordRecords.Count(), 1u);
  EXPECT_EQ(ProcessorTesting::Narrow(work.m_wordRecords[0].m_usWord), "ROSE COURT");
  // Candidates 0 and 3 give bits 1 + 8 = 0x9.
  EXPECT_EQ(work.m_wordRecords[0].m_bsCandidates.Words()[0], 0x9u);
  EXPECT_EQ(work.m_wordRecords[0].m_i64Value, 2);
}

TEST(CandidateWordsTest, AStreetThatIsAWholeLine) {
  ProcessorTesting::TestAllocator allocator;
  AddressRecord input(&allocator);
  const std::uint64_t line = input.AddDeliveryAddressLineEntry(1, 0);
  input.deliveryAddressLineEntries.At(line).List(0).AppendValue(
      ProcessorTesting::Text(&allocator, "Upper Church Lane East."), 0, 0);
  InputTerm four(&allocator);
  four.m_usWorkingText = ProcessorTesting::Text(&allocator, "UPPER CHURCH LANE EAST");
  MatchWorkspace::MarkWholeLineStreet(four, input, 0);
  EXPECT_EQ(four.m_abFlags[3], 1);
  InputTerm three(&allocator);
  three.m_usWorkingText = ProcessorTesting::Text(&allocator, "UPPER CHURCH LANE");
  // Preset, so the call has to clear it: three words do not fill the four-word line.
  three.m_abFlags[3] = 1;
  MatchWorkspace::MarkWholeLineStreet(three, input, 0);
  EXPECT_EQ(three.m_abFlags[3], 0);
  MatchWorkspace::MarkWholeLineStreet(four, input, 5);
  EXPECT_EQ(four.m_abFlags[3], 0);
}

}  // namespace
}  // namespace QV
