// The preparation of the parse candidates in a run: each is tidied before
// the country rules and the element marking see it.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class PreparationProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_candidates;
  using CountryProcessor::ProcessCandidates;
};

class CandidatePreparationTest : public CountryProcessorFixture {};

// A house number held only in the number list moves into the street's
// first part sub-entry, and an empty locality entry is dropped.
TEST_F(CandidatePreparationTest, CandidatesAreTidiedBeforeMatching) {
  AddressRecord& r = parseCandidates.AppendNew();
  const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(s, 2, Text("CHAUSSEESTRASSE"));
  r.SetStreetElementListText(s, 7, Text("10"));
  r.AddLocalityEntry(0x1);
  PreparationProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.ProcessCandidates();
  const CandidateRecord& c = p.m_candidates[0];
  ASSERT_EQ(c.GetStreetCount(), 1u);
  ASSERT_EQ(c.GetStreetPartCount(0), 1u);
  EXPECT_TRUE(c.GetStreetPartElementList(0, 0, 0).JoinText().EqualsAscii("10"));
  EXPECT_TRUE(c.GetStreetElementList(0, 7).IsEmpty());
  EXPECT_EQ(c.GetLocalityCount(), 0u);
}

}  // namespace
}  // namespace QV
