// Demoting and removing an element match: what the match keeps, when it
// stays a weak link to its input word, and the marks left behind.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

class ElementMatchDemotionTest : public ReferenceRecordFixture {
 protected:
  static ElementMatch& Street(MatchState& s, std::uint64_t row) {
    while (s.m_rows.Count() <= row) s.m_rows.AppendNew();
    return s.m_rows[row].m_aMatches[kTermStreet];
  }
  static void Fill(ElementMatch& m, std::int32_t kind) {
    m.m_usText = Text("MAIN ROAD");
    m.m_i32Kind = kind;
    m.m_i32Quality = kind == 0 ? 8 : 7;
    m.m_i32Score = 300000;
    m.m_i32CountValue = 4;
    m.m_i32Index = 17;
  }
};

TEST_F(ElementMatchDemotionTest, DemotionDropsTheMatchAndKeepsAWeakLinkToACoveringWord) {
  struct Case {
    const char* what;
    bool confirm;
    std::int32_t kind;
    std::int64_t termLevel;  // 0: no street input term
    std::int32_t kindAfter, qualityAfter, countAfter;
    bool textKept;
  };
  const Case cases[] = {
      {"without confirm only the variant mark goes", false, 3, 1, 3, 7, 0, true},
      {"a linked match with a covering word", true, 3, 2, 2, 4, 0, false},
      {"a linked match whose word lies at another level", true, 3, 1, 0, 0, 0, false},
      {"a linked match without any word", true, 3, 0, 0, 0, 0, false},
      {"a match without kind is only reset", true, 0, 2, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = Probe(Country::kDEU);
    if (c.termLevel != 0) p->AddInput(kTermStreet, "MAIN ROAD", c.termLevel);
    MatchState& s = p->m_matchState;
    s.m_stCurrentCandidate = 0;
    Fill(Street(s, 1), c.kind);
    p->m_bMarkedElement = 0;
    p->DemoteElementMatch(s, kTermStreet, 1, c.confirm);
    const ElementMatch& m = Street(s, 1);
    EXPECT_EQ(m.m_i32Kind, c.kindAfter);
    EXPECT_EQ(m.m_i32Quality, c.qualityAfter);
    EXPECT_EQ(m.m_i32CountValue, c.countAfter);
    EXPECT_EQ(!m.m_usText.IsEmpty(), c.textKept);
    EXPECT_EQ(m.m_abTrail[0], 1);
    EXPECT_EQ(p->m_bMarkedElement, 1);
  }
}

TEST_F(ElementMatchDemotionTest, DemotionPastTheRowsOrOutsideTheSlotsChangesNothing) {
  auto p = Probe(Country::kDEU);
  MatchState& s = p->m_matchState;
  Fill(Street(s, 0), 3);
  const std::uint64_t rows = s.m_rows.Count();
  p->m_bMarkedElement = 0;
  p->DemoteElementMatch(s, kTermStreet, rows, true);
  p->DemoteElementMatch(s, -1, 0, true);
  p->DemoteElementMatch(s, CandidateMatch::kGroups, 0, true);
  EXPECT_EQ(s.m_rows.Count(), rows);
  EXPECT_EQ(Street(s, 0).m_i32Kind, 3);
  EXPECT_EQ(p->m_bMarkedElement, 0);
}

TEST_F(ElementMatchDemotionTest, RemovalMarksTheMatchDroppedAndTheReferenceModified) {
  struct Case {
    bool keepCredit, covered;
    std::int32_t kindAfter, qualityAfter;
  };
  const Case cases[] = {
      {true, true, 2, 4},
      {true, false, 0, 0},
      {false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keepCredit << " " << c.covered);
    auto p = Probe(Country::kDEU);
    if (c.covered) p->AddInput(kTermLocality, "MITTE", 2);
    MatchState& s = p->m_matchState;
    s.m_stCurrentCandidate = 0;
    while (s.m_rows.Count() < 2) s.m_rows.AppendNew();
    ElementMatch& m = s.m_rows[1].m_aMatches[kTermLocality];
    m.m_usText = Text("MITTE");
    m.m_i32Kind = 4;
    m.m_i32Quality = 7;
    m.m_i32Score = 820000;
    p->m_currentReference.m_abFlags[0] = 0;
    p->RemoveElementMatch(s, kTermLocality, 1, c.keepCredit);
    EXPECT_EQ(m.m_i32Kind, c.kindAfter);
    EXPECT_EQ(m.m_i32Quality, c.qualityAfter);
    EXPECT_EQ(m.m_i32Score, 0);
    EXPECT_TRUE(m.m_usText.IsEmpty());
    EXPECT_EQ(m.m_bUnmatched, 1);
    EXPECT_EQ(p->m_currentReference.m_abFlags[0], 1);
  }
  // A level the state does not have: nothing happens.
  auto p = Probe(Country::kDEU);
  p->m_currentReference.m_abFlags[0] = 0;
  p->RemoveElementMatch(p->m_matchState, kTermLocality, 5, true);
  EXPECT_EQ(p->m_currentReference.m_abFlags[0], 0);
}

}  // namespace
}  // namespace QV
