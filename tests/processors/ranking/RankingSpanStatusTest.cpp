// A house-number span of the current candidate that reaches past its
// reference's text: the comparison reads nothing of it and the processor
// reports 206 once the candidate has been ranked.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/ranking/RankingProcessorProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::RankingProcessorProbe;
using ProcessorTesting::Text;

class RankingSpanStatusTest : public CountryProcessorFixture {};

TEST_F(RankingSpanStatusTest, DamagedHouseNumberSpanGivesStatus206) {
  struct Case {
    std::int64_t start;
    bool damaged;
  };
  const Case cases[] = {{0, false}, {4, true}};
  for (const Case& c : cases) {
    AddParseCandidates(2);
    RankingProcessorProbe p(Arguments(Country::kDEU, kProcessBatch));
    ASSERT_TRUE(p.Offer(900000, 0));
    // The ranked candidate and the current one read the same reference
    // entry, whose house numbers lie in "12|14".
    p.m_savedReferences[0].m_ausTexts[kReferenceElementValues] = Text(&allocator, "12|14");
    p.m_matchStates[0].m_aResults[0].m_i64Value = 3;
    p.m_matchStates[0].m_aResults[0].m_i64Count = 2;
    // Spans are read where the section flag is clear.
    p.m_matchStates[0].m_aResults[0].m_bRuleFlag = 0;
    p.m_matchState.Reset();
    p.m_matchState.m_emPostalCode.m_i32Kind = 6;
    p.m_matchState.m_i32Score = 880000;
    p.m_matchState.m_stCurrentCandidate = 1;
    p.m_matchState.MatchAt(0, kTermStreet)->m_i32Index = 2;
    p.m_matchState.m_aResults[0].m_i64Value = c.start;
    p.m_matchState.m_aResults[0].m_i64Count = 2;
    p.m_matchState.m_aResults[0].m_bRuleFlag = 0;
    // The current candidate's reference as the reference matching leaves
    // it: the record's text and the entry's element values.
    p.m_usReferenceText = Text(&allocator, "HAUPTSTRASSE\xA4S1");
    p.m_usSubEntryText = Text(&allocator, "12|14");
    p.RankCurrentCandidate();
    EXPECT_EQ(p.GetStatus() == 206, c.damaged) << c.start;
  }
}

}  // namespace
}  // namespace QV
