// The duplicate test's rules for overridden candidates, the Vietnamese
// house-range rule, the unit-ignoring form and the Australian merge of
// sub-building numbers of one reference entry.

#include <gtest/gtest.h>

#include "tests/processors/ranking/RankingTestSupport.h"
#include "processors/ranking/CandidateComparison.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ComparedCandidate;
using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

class CandidateDuplicateRulesTest : public ::testing::Test {
 protected:
  TestAllocator allocator;
};

// An overridden candidate is compared element by element: texts must agree
// where the scores differ (and, for buildings, in a full comparison even at
// equal scores); two dropped elements are compared only in mode 2 when one
// of them is unmatched text. A duplicate found marks both matches of a slot
// where one was dropped.
TEST_F(CandidateDuplicateRulesTest, OverriddenCandidatesAgreeWhereTheirScoresDiffer) {
  struct Case {
    const char* name;
    int slot;
    std::int32_t scoreB, quality, mode;
    bool droppedA, droppedB, full, same;
  };
  const Case cases[] = {
      {"equal scores", kTermOrganization, 800000, 7, 1, false, false, false, true},
      {"different scores", kTermOrganization, 700000, 7, 1, false, false, false, false},
      {"both dropped", kTermOrganization, 700000, 7, 1, true, true, false, true},
      {"both dropped, mode 2, unmatched", kTermOrganization, 700000, 8, 2, true, true, false,
       false},
      {"building, one dropped", kTermBuilding, 800000, 7, 1, true, false, false, true},
      {"building, one dropped, full", kTermBuilding, 800000, 7, 1, true, false, true, false},
  };
  for (const Case& c : cases) {
    ComparedCandidate a(&allocator, Country::kDEU, c.mode), b(&allocator, Country::kDEU, c.mode);
    a.reference.m_abFlags[0] = 1;
    a.Set(c.slot, c.quality, 4, 800000, "ROSE COURT").m_bUnmatched = c.droppedA;
    b.Set(c.slot, c.quality, 4, c.scoreB, "ROSE HALL").m_bUnmatched = c.droppedB;
    a.Build();
    b.Build();
    EXPECT_EQ(a.cmp.IsSameCandidate(b.cmp, c.full, false, false), c.same) << c.name;
    const std::int32_t mark = c.same && (c.droppedA || c.droppedB) ? 1 : 0;
    EXPECT_EQ(a.M(c.slot).m_i32ExtendedCode, mark) << c.name;
    EXPECT_EQ(b.M(c.slot).m_i32ExtendedCode, mark) << c.name;
  }
}

// Vietnam: two different candidates whose house-number spans differ are
// never one result; elsewhere (or for the same candidate) exact house
// numbers are not looked at.
TEST_F(CandidateDuplicateRulesTest, VietnameseHouseRangesSeparateCandidates) {
  struct Case {
    std::int32_t country;
    std::uint64_t candidateB;
    bool same;
  };
  const Case cases[] = {{Country::kVNM, 1, false}, {Country::kVNM, 0, true},
                        {Country::kDEU, 1, true}};
  for (const Case& c : cases) {
    ComparedCandidate a(&allocator, c.country, 1), b(&allocator, c.country, 1);
    b.state.m_stCurrentCandidate = c.candidateB;
    for (ComparedCandidate* x : {&a, &b}) {
      x->reference.m_ausTexts[kReferenceElementValues] = Text(&allocator, "12|14");
      x->R(0).m_i32Score = 1000000;
      x->R(0).m_i64Count = 2;
      // Spans are compared where the section flag is clear (the reference
      // did not state the number as its whole section).
      x->R(0).m_bRuleFlag = 0;
    }
    b.R(0).m_i64Value = 3;
    a.Build();
    b.Build();
    EXPECT_EQ(a.cmp.IsSameCandidate(b.cmp, true, false, false), c.same) << c.country;
    EXPECT_EQ(a.cmp.m_eHouseRangeSame, 2);
  }
}

// Leaving units out: different sub-building numbers and unit texts do not
// separate two candidates.
TEST_F(CandidateDuplicateRulesTest, IgnoringUnitsSkipsTheSubBuildingNumber) {
  for (const bool ignoreUnit : {true, false}) {
    ComparedCandidate a(&allocator, Country::kAUS, 1), b(&allocator, Country::kAUS, 1);
    a.R(5).m_i32Quality = 13;
    b.R(5).m_i32Quality = 7;
    a.Set(kTermSubBuilding, 7, 4, 900000, "UNIT 1");
    b.Set(kTermSubBuilding, 7, 4, 900000, "UNIT 2");
    a.Build();
    b.Build();
    EXPECT_EQ(a.cmp.IsSameCandidate(b.cmp, false, false, ignoreUnit), ignoreUnit);
  }
}

// Australia: different sub-building numbers of one reference entry merge
// into the second candidate's list, which makes the two one result; other
// countries keep them apart and change nothing.
TEST_F(CandidateDuplicateRulesTest, AustralianSubBuildingNumbersOfOneEntryMerge) {
  for (const std::int32_t country : {Country::kAUS, Country::kDEU}) {
    ComparedCandidate a(&allocator, country, 1), b(&allocator, country, 1);
    // Quality 7: a number the reference did not state (section flag clear).
    for (ComparedCandidate* x : {&a, &b}) {
      x->R(5).m_i32Quality = 7;
      x->R(5).m_bRuleFlag = 0;
    }
    a.R(5).m_usText2 = Text(&allocator, "1");
    b.R(5).m_usText2 = Text(&allocator, "2");
    a.R(5).m_i64Value = 1;
    a.Build();
    b.Build();
    const bool australia = country == Country::kAUS;
    EXPECT_EQ(a.cmp.IsSameCandidate(b.cmp, true, false, false), australia) << country;
    EXPECT_EQ(Narrow(b.R(5).m_usText2), australia ? "1-2" : "2") << country;
    EXPECT_EQ(Narrow(a.R(5).m_usText2), "1");
  }
}

}  // namespace
}  // namespace QV
