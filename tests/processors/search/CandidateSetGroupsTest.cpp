// Candidate-set groups loaded from their records, and the filter that keeps
// the element ids whose postal-code text fits the input's postal code.

#include <gtest/gtest.h>

#include <vector>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class GroupProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::CollectIdsMatchingInputPostalCode;
  using CountryProcessor::LoadCandidateSetGroup;
  using CountryProcessor::m_aui32AccumulatedTailBits;
  using CountryProcessor::m_postalMatchedIds;
};

std::vector<std::uint32_t> Values(const ZBRL::GrowableBuffer<std::uint32_t>& list) {
  return std::vector<std::uint32_t>(list.Items(), list.Items() + list.Count());
}

class CandidateSetGroupsTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    writer.AddKey(0, "GROUP", {11, 12, 13}, {7, 7, 9});
    writer.AddKey(0, "EMPTY", {}, {});
    // Postal-code texts of the element ids 1 to 3.
    writer.AddLookupString(2, "75001_PARIS\xA4X12");
    writer.AddLookupString(2, "PARIS_75001\xA4X05");
    writer.AddLookupString(2, "75002_LYON\xA4X40");
    UseDatabase(writer, "DEU5BI.MD");
  }
  static void Fill(WordHit& group, const std::vector<std::uint32_t>& ids) {
    for (const std::uint32_t id : ids) {
      group.ids.Append(StoredIdOf(id));
      group.subIds.Append(StoredIdOf(1));
    }
  }
  Testing::ReferenceDataWriter writer;
};

TEST_F(CandidateSetGroupsTest, LoadedWithTheDistinctIdsOfListB) {
  GroupProbe p(Arguments(Country::kDEU, kProcessBatch));
  WordHit group(&allocator);
  p.LoadCandidateSetGroup(group, 1, Text("GROUP"));
  EXPECT_EQ(group.ids.Count(), 3u);
  EXPECT_EQ(group.Id(2), 13u);
  EXPECT_EQ(group.SubId(0), 7u);
  EXPECT_EQ(Values(group.collected), (std::vector<std::uint32_t>{7, 9}));
  EXPECT_EQ(Narrow(group.info.keyText), "GROUP");
  EXPECT_EQ(group.info.recordNumber, 1u);
  EXPECT_EQ(group.info.marks[kMarkLoaded], 1);
  // An empty record leaves both lists empty and the distinct ids as they
  // were.
  p.LoadCandidateSetGroup(group, 2, Text("EMPTY"));
  EXPECT_EQ(group.ids.Count(), 0u);
  EXPECT_EQ(group.subIds.Count(), 0u);
  EXPECT_EQ(Values(group.collected), (std::vector<std::uint32_t>{7, 9}));
}

// Input postal code 75001: the text whose head is the postal code is kept
// with its code 12; the text whose part before the code is the postal code
// with 5; 75002 is not; the first entry of a group is never examined, and a
// group of one entry not at all.
TEST_F(CandidateSetGroupsTest, PostalFilterByHeadThenByRest) {
  GroupProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kLookupTermRow, "75001");
  WordHit group(&allocator);
  Fill(group, {1, 1, 2, 3});
  p.CollectIdsMatchingInputPostalCode(group);
  EXPECT_EQ(Values(p.m_postalMatchedIds), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(p.m_aui32AccumulatedTailBits[1], 12u | 5u);
  WordHit single(&allocator);
  Fill(single, {1});
  p.CollectIdsMatchingInputPostalCode(single);
  EXPECT_EQ(p.m_postalMatchedIds.Count(), 2u);
}

}  // namespace
}  // namespace QV
