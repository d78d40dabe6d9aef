// Revalidation and realignment of the current state's matches against the
// current candidate and the input terms.

#include <gtest/gtest.h>

#include <memory>

#include "tests/processors/base/CountryProcessorFixture.h"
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
  using CountryProcessor::m_searchTerms;
  using CountryProcessor::m_termCoverage;
  using CountryProcessor::m_ui32AreaLevels;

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

// So does a postal code the reference corrected against a postal-code term
// that only another candidate holds (a complete text whose "1000" one
// reading takes for the postal code and this one for the house number):
// the code is the reference's, added at the mode's threshold. Against a term
// of the candidate itself the correction stays.
TEST_F(MatchRevalidationTest, PostalCodeCorrectedAgainstAnotherCandidatesTermIsAdded) {
  for (const bool covers : {false, true}) {
    auto p = Make();
    ElementMatch& postal = p->m_matchState.m_emPostalCode;
    RevalidationProbe::Set(postal, 3, 7, 350000);
    InputTerm& term = p->AddTerm(kTermPostalCode, 0, covers);
    SetBit(term.m_bsCandidates, 1);
    p->RevalidateMatchesForCandidate();
    EXPECT_EQ(postal.m_i32Kind, covers ? 3 : 0) << covers;
    EXPECT_EQ(postal.m_i32Quality, covers ? 7 : 8) << covers;
    EXPECT_EQ(postal.m_i32Score, covers ? 350000 : 700000) << covers;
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
  q->m_ui32AreaLevels = 0x6;  // the input has localities at levels 1 and 2
  q->RealignLevelMatches();
  EXPECT_EQ(q->m_matchState.MatchAt(0, kTermLocality)->m_i32Quality, 6) << "level 1 is covered";
  EXPECT_EQ(q->m_matchState.MatchAt(1, kTermLocality)->m_i32Quality, 0) << "level 2 is not";
}

// A weak area match stays only at a level the input holds an area entry of.
TEST_F(MatchRevalidationTest, AreaMatchesOfLevelsTheInputLacksAreDropped) {
  struct Case {
    const char* what;
    std::uint32_t levels;
    std::int64_t kind;
    std::int32_t want;
  };
  const Case cases[] = {
      {"locality level in the input", 0x2, kTermLocality, 6},
      {"locality level not in the input", 0x4, kTermLocality, 0},
      {"province level in the input", 0x80, kTermProvince, 6},
      {"province level not in the input", 0x2, kTermProvince, 0},
  };
  for (const Case& c : cases) {
    auto p = Make();
    RevalidationProbe::Set(p->At(c.kind, 0), 1, 6, 300000);
    p->AddTerm(c.kind, 1, true);
    p->m_ui32AreaLevels = c.levels;
    p->RealignLevelMatches();
    EXPECT_EQ(p->m_matchState.MatchAt(0, c.kind)->m_i32Quality, c.want) << c.what;
  }
}

// A matched element whose input term does not hold for the candidate is
// matched again against the candidate's values (here nothing of the input
// matches, so it loses its term); a Japanese perfect level-1 street with
// two rows is left alone, a fair one is matched again.
TEST_F(MatchRevalidationTest, MatchesOfTermsElsewhereAreMatchedAgain) {
  struct Case {
    const char* what;
    std::int32_t country;
    std::int32_t score;
    bool again;
  };
  const Case cases[] = {
      {"street of another candidate's term", Country::kDEU, 900000, true},
      {"Japanese perfect street", Country::kJPN, 1000000, false},
      {"Japanese fair street", Country::kJPN, 900000, true},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    p->At(kTermStreet, 1);
    ElementMatch& m = p->At(kTermStreet, 0);
    RevalidationProbe::Set(m, 4, 7, c.score);
    p->AddTerm(kTermStreet, 1, false);
    p->Link(m, kTermStreet);
    SearchTerm& term = p->m_searchTerms.AppendNew(c.country, kTermStreet, 0);
    term.SetText(Text("NAME"), 0);
    p->RevalidateMatchesForCandidate();
    const ElementMatch& after = *p->m_matchState.MatchAt(0, kTermStreet);
    EXPECT_EQ(after.m_pInputTerm == nullptr, c.again) << c.what;
    EXPECT_EQ(after.m_i32Score != c.score, c.again) << c.what;
    if (c.again) {
      EXPECT_EQ(p->m_savedMatchState.MatchAt(0, kTermStreet)->m_i32Score, c.score) << c.what;
    }
  }
}

// Each element result with a kind is held against the first coverage record
// of the candidate: a result whose number the record's term carries stays;
// one without a value is reset; one with a value becomes unmatched at
// 200,000; without any record for the candidate the result is reset.
TEST_F(MatchRevalidationTest, ElementResultsFollowTheTermCoverage) {
  struct Case {
    const char* what;
    bool record;       // a coverage record holds the candidate
    int numberKind;    // of the record's street term
    std::int64_t count;
    std::uint8_t open;
    std::int32_t wantKind, wantQuality, wantScore;
  };
  const Case cases[] = {
      {"number carried by the term", true, 1, 2, 1, 4, 13, 1000000},
      {"term without a number, no value", true, 0, 0, 1, 0, 0, 0},
      {"term without a number, a value", true, 0, 2, 1, 0, 8, 200000},
      {"settled value", true, 0, 2, 0, 4, 13, 1000000},
      {"no record for the candidate", false, 1, 2, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto p = Make();
    p->At(kTermStreet, 0);
    InputTerm& term = p->AddTerm(kTermStreet, 1, true);
    term.m_recNumber.m_i32NumberKind = c.numberKind;
    TermCoverageRecord& record = p->m_termCoverage.AppendNew();
    record.m_ai64Rows[0] = kTermStreet;
    record.m_ai64Columns[0] = 0;
    if (c.record) SetBit(record.m_bsCandidates, 0);
    ElementResult& r = p->m_matchState.m_aResults[0];
    r.m_i32Kind = 4;
    r.m_i32Quality = 13;
    r.m_i32Score = 1000000;
    r.m_i64Count = c.count;
    r.m_bRuleFlag = c.open;
    p->RevalidateMatchesForCandidate();
    EXPECT_EQ(r.m_i32Kind, c.wantKind) << c.what;
    EXPECT_EQ(r.m_i32Quality, c.wantQuality) << c.what;
    EXPECT_EQ(r.m_i32Score, c.wantScore) << c.what;
  }
}

// A reference-only match with a text is linked to a free input term of
// another element whose name is the same; as nothing of that kind stands
// weakly in the term's place, the match locks as a perfect rule match. A
// text of blanks, or one no input term carries, stays unlinked.
TEST_F(MatchRevalidationTest, ReferenceOnlyMatchesLinkByEqualKeys) {
  struct Case {
    const char* what;
    const char* text;
    bool linked;
  };
  const Case cases[] = {
      {"the same name in the locality row", "KREUZBERG", true},
      {"another name", "MITTE", false},
      {"blanks only", "   ", false},
  };
  for (const Case& c : cases) {
    auto p = Make();
    ElementMatch& m = p->At(kTermStreet, 0);
    RevalidationProbe::Set(m, 0, 8, 650000);
    m.m_usText = Text(c.text);
    InputTerm& locality = p->AddTerm(kTermLocality, 1, true);
    locality.m_usEntryText = Text("KREUZBERG");
    p->m_ui32AreaLevels = 0x2;
    p->RealignLevelMatches();
    const ElementMatch& after = *p->m_matchState.MatchAt(0, kTermStreet);
    EXPECT_EQ(after.m_i64InputTermRow == kTermLocality && after.m_pInputTerm != nullptr, c.linked) << c.what;
    EXPECT_EQ(after.m_i32Quality, c.linked ? 13 : 8) << c.what;
    EXPECT_EQ(after.m_bLocked, c.linked ? 1 : 0) << c.what;
  }
}

}  // namespace
}  // namespace QV
