// The postal-code entry path's records: the reference side takes the element
// entries of its candidate and nothing else of the record, and the path's
// result stands only with a scored match state in use.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class EntryPathProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::ChooseEntryResult;
  using CountryProcessor::CopyCandidateEntries;
  using CountryProcessor::PrepareWorkingRecords;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_referenceCandidate;
  using CountryProcessor::m_stSavedStatesInUse;
};

using PostalEntryPathTest = CountryProcessorFixture;

TEST_F(PostalEntryPathTest, EntriesAreCopiedWithoutTheRecordsOwnFields) {
  CandidateRecord from(&allocator);
  const std::uint64_t s = from.AddStreetEntry(0x1, 0, 0);
  from.SetStreetElementListText(s, 2, Text("MAIN ST"));
  const std::uint64_t l = from.AddLocalityEntry(0x1);
  from.SetLocalityElementListText(l, 1, Text("LONDON"));
  from.AddFormattedAddressLineEntry(0, 0);
  from.addressCode = Text("FROM");
  from.mailabilityScore = 5;
  CandidateRecord to(&allocator);
  to.AddBuildingEntry(0x1, 0, 0);
  to.addressCode = Text("KEPT");
  to.mailabilityScore = 2;
  EntryPathProbe::CopyCandidateEntries(from, to);
  ASSERT_EQ(to.GetStreetCount(), 1u);
  EXPECT_EQ(Narrow(to.GetStreetElementList(0, 2).JoinText()), "MAIN ST");
  ASSERT_EQ(to.GetLocalityCount(), 1u);
  EXPECT_EQ(Narrow(to.GetLocalityElementList(0, 1).JoinText()), "LONDON");
  EXPECT_EQ(to.GetFormattedAddressLineCount(), 1u);
  EXPECT_EQ(to.GetBuildingCount(), 0u);
  EXPECT_EQ(Narrow(to.addressCode), "KEPT");
  EXPECT_EQ(to.mailabilityScore, 2);
  // The copy is deep.
  to.SetStreetElementListText(0, 2, Text("HIGH ST"));
  EXPECT_EQ(Narrow(from.GetStreetElementList(0, 2).JoinText()), "MAIN ST");
}

TEST_F(PostalEntryPathTest, ResultStandsOnlyWithAScoredStateInUse) {
  EntryPathProbe p(Arguments(Country::kGBR, kProcessBatch));
  EXPECT_FALSE(p.ChooseEntryResult(0));
  for (int i = 0; i < 3; ++i) p.m_matchStates.AppendNew();
  p.m_stSavedStatesInUse = 2;
  EXPECT_FALSE(p.ChooseEntryResult(0));
  p.m_matchStates[2].m_i32Score = 700000;  // not in use
  EXPECT_FALSE(p.ChooseEntryResult(0));
  p.m_matchStates[1].m_i32Score = 700000;
  EXPECT_TRUE(p.ChooseEntryResult(0));
}

// The reference side of an entry is the candidate's entries without the
// recipient lines the parser marked, and, when the input holds no residue,
// without any residue of the parse.
TEST_F(PostalEntryPathTest, TheReferenceSideDropsMarkedRecipientsAndTheParsesResidue) {
  CandidateRecord candidate(&allocator);
  candidate.SetResidueElementListText(candidate.AddResidueEntry(0x1, 0), 0, Text("FLAT"));
  candidate.AddResidueEntry(0x2, 0);  // empty
  for (std::uint32_t token : {1u, 2u, 4u}) {
    const std::uint64_t k = candidate.AddContactEntry(0x1, 0);
    candidate.SetContactTokenInfo1(k, token);
  }
  for (bool inputResidue : {false, true}) {
    inputRecord.residueEntries.Clear();
    if (inputResidue) inputRecord.SetResidueElementListText(inputRecord.AddResidueEntry(0x1, 0), 0, Text("X"));
    EntryPathProbe p(Arguments(Country::kGBR, kProcessBatch));
    p.PrepareWorkingRecords(candidate);
    EXPECT_EQ(p.m_referenceCandidate.GetResidueCount(), inputResidue ? 2u : 0u);
    ASSERT_EQ(p.m_referenceCandidate.GetContactCount(), 1u);
    EXPECT_EQ(p.m_referenceCandidate.GetContactTokenInfo1(0), 2);
  }
}

}  // namespace
}  // namespace QV
