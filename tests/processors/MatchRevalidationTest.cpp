// Revalidation and realignment of the current state's matches against the
// current candidate and the input terms.

#include <gtest/gtest.h>

#include <memory>

#include "tests/processors/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class RevalidationProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_savedMatchState;
  using CountryProcessor::RealignLevelMatches;
  using CountryProcessor::RevalidateMatchesForCandidate;

  ElementMatch& At(std::int64_t kind, std::uint64_t row = 0) {
    while (m_matchState.m_rows.Count() <= row) m_matchState.m_rows.AppendNew();
    return m_matchState.m_rows[row].m_aMatches[kind];
  }
  static void Set(ElementMatch& m, std::int32_t kind, std::int32_t quality, std::int32_t score) {
    m.m_usText = Text("NAME");
    m.m_i32Kind = kind;
    m.m_i32Quality = quality;
    m.m_i32Score = score;
  }
  // An input term of `row` at `level`, held by candidate 0 when `covers`.
  InputTerm& AddTerm(std::int64_t row, std::int64_t level, bool covers) {
    InputTerm& term = m_inputTermRows[row].AppendNew();
    term.m_i64Level = level;
    term.m_usEntryText = Text("NAME");
    if (covers) SetBit(term.m_bsCandidates, 0);
    return term;
  }
  // Links `m` to the last term of `row`.
  void Link(ElementMatch& m, std::int64_t row) {
    m.m_i64InputTermRow = row;
    m.m_i64InputTermColumn = static_cast<std::int64_t>(m_inputTermRows[row].Count() - 1);
    m.m_pInputTerm = &m_inputTermRows[row][m_inputTermRows[row].Count() - 1];
  }
};

class MatchRevalidationTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<RevalidationProbe> Make(std::int32_t country = Country::kDEU,
                                          std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    auto p = std::make_unique<RevalidationProbe>(Arguments(country, mode));
    p->m_matchState.Reset();
    p->m_matchState.m_stCurrentCandidate = 0;
    return p;
  }
};

// A good match that no input term stands behind leaves the state as a
// reference-only match at its mode's threshold; one that an input term of
// its place covers, or whose own term covers the candidate, stays.
TEST_F(MatchRevalidationTest, MatchesWithoutACoveringTermBecomeReferenceOnly) {
  struct Case {
    const char* what;
    std::int32_t mode;
    std::int64_t kind;
    int term;  // 0 none, 1 own term covering, 2 own term elsewhere, 3 covering term unlinked
    bool changed;
    std::int32_t score;
  };
  const Case cases[] = {
      {"street without a term", kProcessBatch, kTermStreet, 0, true, 650000},
      {"building without a term", kProcessBatch, kTermBuilding, 0, true, 550000},
      {"completion street without a term", kProcessFastCompletion, kTermStreet, 0, true, 800000},
      {"locality without a term", kProcessBatch, kTermLocality, 0, true, 700000},
      {"street of a covering term", kProcessBatch, kTermStreet, 1, false, 420000},
      {"street covered by an unlinked term", kProcessBatch, kTermStreet, 3, false, 420000},
  };
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU, c.mode);
    ElementMatch& m = p->At(c.kind);
    RevalidationProbe::Set(m, 4, 7, 420000);
    if (c.term != 0) p->AddTerm(c.kind, 1, true);
    if (c.term == 1) p->Link(m, c.kind);
    p->RevalidateMatchesForCandidate();
    EXPECT_EQ(m.m_i32Score, c.score) << c.what;
    EXPECT_EQ(m.m_i32Quality, c.changed ? 8 : 7) << c.what;
    EXPECT_EQ(m.m_i32Kind, c.changed ? 0 : 4) << c.what;
    if (c.changed) {
      EXPECT_EQ(m.m_i64InputTermColumn, -1) << c.what;
      // The state before the change is kept.
      EXPECT_EQ(p->m_savedMatchState.MatchAt(0, c.kind)->m_i32Score, 420000) << c.what;
    }
  }
}

// A weak match (code 6) stays only while an input term of its level covers
// the candidate.
TEST_F(MatchRevalidationTest, WeakMatchWithoutATermOfItsLevelIsReset) {
  auto p = Make();
  ElementMatch& second = p->At(kTermLocality, 1);
  RevalidationProbe::Set(second, 1, 6, 300000);
  ElementMatch& first = p->At(kTermLocality, 0);
  RevalidationProbe::Set(first, 1, 6, 300000);
  p->AddTerm(kTermLocality, 1, true);
  p->RevalidateMatchesForCandidate();
  EXPECT_EQ(first.m_i32Quality, 6);
  EXPECT_EQ(second.m_i32Quality, 0);
  EXPECT_TRUE(second.m_usText.IsEmpty());
}

// A match linked to an input term of another level clears a weak match at
// that term's own place and lowers a matched one scoring at most the
// realignment limit to a reference-only match at the mode's threshold; a
// stronger one stays.
TEST_F(MatchRevalidationTest, MatchOfAnotherLevelClearsTheTermsOwnPlace) {
  struct Case {
    const char* what;
    std::int32_t quality;
    std::int32_t score;
    std::int32_t wantQuality;
    std::int32_t wantScore;
  };
  const Case cases[] = {
      {"weak match at the term's place", 6, 300000, 0, 0},
      {"fair match at the limit", 7, 750000, 8, 750000},
      {"fair match below the threshold", 7, 500000, 8, 650000},
      {"good match above the limit", 7, 750001, 7, 750001},
  };
  for (const Case& c : cases) {
    auto p = Make();
    p->AddTerm(kTermStreet, 2, true);
    ElementMatch& linked = p->At(kTermStreet, 0);
    RevalidationProbe::Set(linked, 6, 13, 1000000);
    p->Link(linked, kTermStreet);
    RevalidationProbe::Set(p->At(kTermStreet, 1), 4, c.quality, c.score);
    p->RealignLevelMatches();
    const ElementMatch& x = *p->m_matchState.MatchAt(1, kTermStreet);
    EXPECT_EQ(x.m_i32Quality, c.wantQuality) << c.what;
    EXPECT_EQ(x.m_i32Score, c.wantScore) << c.what;
    EXPECT_EQ(p->m_matchState.MatchAt(0, kTermStreet)->m_i32Score, 1000000) << c.what;
  }
}

// Realignment adds the level row a linked term needs, and drops a weak
// match that no input term of its level covers.
TEST_F(MatchRevalidationTest, RealignmentAddsTheTermsLevelAndDropsUncoveredWeakMatches) {
  auto p = Make();
  p->AddTerm(kTermLocality, 3, true);
  ElementMatch& linked = p->At(kTermLocality, 0);
  RevalidationProbe::Set(linked, 4, 7, 900000);
  p->Link(linked, kTermLocality);
  p->RealignLevelMatches();
  ASSERT_GE(p->m_matchState.m_rows.Count(), 3u);
  EXPECT_EQ(p->m_matchState.MatchAt(0, kTermLocality)->m_i32Score, 900000);

  auto q = Make();
  RevalidationProbe::Set(q->At(kTermLocality, 1), 1, 6, 300000);
  RevalidationProbe::Set(q->At(kTermLocality, 0), 1, 6, 300000);
  q->AddTerm(kTermLocality, 1, true);
  q->RealignLevelMatches();
  EXPECT_EQ(q->m_matchState.MatchAt(0, kTermLocality)->m_i32Quality, 6) << "level 1 is covered";
  EXPECT_EQ(q->m_matchState.MatchAt(1, kTermLocality)->m_i32Quality, 0) << "level 2 is not";
}

}  // namespace
}  // namespace QV
