// The Chinese joined locality levels and the Australian sole best match
// state.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::ScoringProbe;

// Checks two country-dependent steps on hand-built match data: rematching locality levels 2 and 3
// against a joined term for China, and keeping a single winning state for Australia. The probe
// classes make the steps and the members they work on public through using-declarations, so a test
// can set scores, call a step and read back the result. The joined-locality tests call their step
// directly with a fixed reference score. The sole-best step is tested twice, first by direct call
// and then through FinishRun, which has to reach it by itself.
class JoinProbe : public ScoringProbe {
 public:
  using ScoringProbe::ScoringProbe;
  using CountryProcessor::RematchJoinedLocalityTerms;
};

class JoinedLocalityTest : public CountryProcessorFixture {};

// The joined score must beat both levels, not just one. In the second case level 3 stands at 0,
// yet level 2 already has 900,000, so neither changes. "XIDIANQU" ends at 850,000, which loses to
// 880,000 but beats 840,000 and 849,999. The German case repeats the numbers of the first one, so
// the country alone makes the difference.
TEST_F(JoinedLocalityTest, TheJoinedTermReplacesWeakerLevels) {
  const struct {
    std::int32_t country;
    const char* input;  // the input locality at level 3, never equal to the join
    std::int32_t level2;
    std::int32_t level3;
    bool replaced;
  } cases[] = {
      {Country::kCHN, "HAIDIANQV", 880000, 890000, true},
      {Country::kCHN, "HAIDIANQV", 900000, 0, false},   // level 2 as good already
      {Country::kCHN, "XIDIANQU", 880000, 890000, false},  // 850,000 after the penalty
      {Country::kCHN, "XIDIANQU", 840000, 849999, true},
      {Country::kDEU, "HAIDIANQV", 880000, 890000, false},
  };
  for (const auto& c : cases) {
    JoinProbe p(Arguments(c.country, kProcessBatch));
    // The probe's fixed score for the comparison; the 850,000 expected for "XIDIANQU" is this
    // value less 50,000.
    p.referenceScore = 900000;
    p.AddInput(kTermLocality, c.input, 3);
    p.Term(kTermLocality, 1, "HAIDIAN");
    p.Term(kTermLocality, 2, "QU");
    p.Match(kTermLocality, 1).m_i32Score = c.level2;
    p.Match(kTermLocality, 2).m_i32Score = c.level3;
    // The argument is the reference index that both replaced matches must carry afterwards; 42
    // cannot be confused with the -1 of a match that was left alone.
    p.RematchJoinedLocalityTerms(42);
    const ElementMatch& second = p.Match(kTermLocality, 1);
    const ElementMatch& third = p.Match(kTermLocality, 2);
    if (c.replaced) {
      const std::int32_t score = c.input[0] == 'H' ? 900000 : 850000;
      EXPECT_EQ(second.m_i32Score, score) << c.input;
      EXPECT_EQ(third.m_i32Score, score) << c.input;
      EXPECT_EQ(second.m_i32Index, 42) << c.input;
      EXPECT_EQ(third.m_i32Index, 42) << c.input;
    } else {
      EXPECT_EQ(second.m_i32Score, c.level2) << c.input;
      EXPECT_EQ(third.m_i32Score, c.level3) << c.input;
      EXPECT_EQ(third.m_i32Index, -1) << c.input;
    }
  }
}

TEST_F(JoinedLocalityTest, MissingLevelsAreMadeBeforeTheyAreFilled) {
  JoinProbe p(Arguments(Country::kCHN, kProcessBatch));
  p.referenceScore = 900000;
  p.AddInput(kTermLocality, "HAIDIANQV", 3);
  p.Term(kTermLocality, 1, "HAIDIAN");
  p.Term(kTermLocality, 2, "QU");
  // Adding the input and the terms makes no match rows, so the two further rows counted below come
  // from the call itself.
  ASSERT_EQ(p.m_matchState.m_rows.Count(), 1u);
  p.RematchJoinedLocalityTerms(7);
  // An ASSERT, because the next lines index rows 1 and 2 and must not run when those rows are
  // absent.
  ASSERT_EQ(p.m_matchState.m_rows.Count(), 3u);
  EXPECT_EQ(p.m_matchState.m_rows[1].m_aMatches[kTermLocality].m_i32Score, 900000);
  EXPECT_EQ(p.m_matchState.m_rows[2].m_aMatches[kTermLocality].m_i32Index, 7);
}

// The input is the plain join of the terms used in the other tests, so it would be a good match if
// there were terms; without them the step must not even add rows.
TEST_F(JoinedLocalityTest, EmptyLocalityTermsChangeNothing) {
  JoinProbe p(Arguments(Country::kCHN, kProcessBatch));
  p.referenceScore = 900000;
  p.AddInput(kTermLocality, "HAIDIANQU", 3);
  p.RematchJoinedLocalityTerms(7);
  EXPECT_EQ(p.m_matchState.m_rows.Count(), 1u);
}

// Gives direct access to the step and to the saved states, references and attributes, three lists
// that are filled to the same length.
class SoleBestProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::KeepSoleBestCandidate;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_stSoleBestCandidate;

  // State i with total `score`, a level-1 sub-building match of kind 2 and
  // an exact level-2 sub-building number.
  MatchState& State(std::uint64_t i, std::int32_t score) {
    while (m_matchStates.Count() <= i) m_matchStates.AppendNew();
    while (m_savedReferences.Count() <= i) m_savedReferences.AppendNew();
    while (m_savedAttributes.Count() <= i) m_savedAttributes.AppendNew();
    MatchState& s = m_matchStates[i];
    // Clears whatever the state held before, so that the values checked later are those set here.
    s.Reset();
    s.m_i32Score = score;
    ElementMatch& unit = s.m_rows[0].m_aMatches[kTermSubBuilding];
    unit.m_i32Kind = 2;
    unit.m_i32Score = 600000;
    s.m_aResults[5].m_i32Quality = 8;
    s.m_aResults[6].m_i32Quality = 13;
    // The count follows the last index passed, so states have to be built in ascending order;
    // going back to a lower index would take the later ones out of use.
    m_stSavedStatesInUse = i + 1;
    return s;
  }
};

class SoleBestCandidateTest : public CountryProcessorFixture {};

TEST_F(SoleBestCandidateTest, AWinnerStandsAlone) {
  SoleBestProbe p(Arguments(Country::kAUS, kProcessBatch));
  p.State(0, 950000);
  p.State(1, 900000);
  p.State(2, 800000);
  p.KeepSoleBestCandidate(0);
  // The winner is state 0 but the field reads 1, because 0 is what it holds when no state wins.
  EXPECT_EQ(p.m_stSoleBestCandidate, 1u);
  // The losers stay in the list at their indexes and just have their totals set to 0.
  EXPECT_EQ(p.m_matchStates[1].m_i32Score, 0);
  EXPECT_EQ(p.m_matchStates[2].m_i32Score, 0);
  const MatchState& best = p.m_matchStates[0];
  EXPECT_EQ(best.m_i32Score, 950000);
  const ElementMatch& unit = best.m_rows[0].m_aMatches[kTermSubBuilding];
  // The winner also gives up its level-1 sub-building: the match drops from kind 2 and score
  // 600,000 to zero and is marked as changed, and result 5 is cleared, while the exact level-2
  // number in result 6 keeps its quality of 13.
  EXPECT_EQ(unit.m_i32Kind, 0);
  EXPECT_EQ(unit.m_i32Score, 0);
  EXPECT_EQ(unit.m_bChanged, 1);
  EXPECT_EQ(unit.m_i32OriginCode, 1);
  EXPECT_EQ(best.m_aResults[5].m_i32Quality, 0);
  EXPECT_EQ(best.m_aResults[6].m_i32Quality, 13);
}

// The win has to be strict, so 900,000 against 900,000 leaves both states as they were.
TEST_F(SoleBestCandidateTest, NothingChangesUnlessTheStateBeatsEveryOther) {
  const struct {
    std::int32_t country;
    std::int32_t first;
    std::int32_t second;
  } cases[] = {
      {Country::kAUS, 900000, 950000},  // state 0 loses
      {Country::kAUS, 900000, 900000},  // the same result: no winner
      {Country::kNZL, 950000, 900000},  // not Australia
  };
  for (const auto& c : cases) {
    SoleBestProbe p(Arguments(c.country, kProcessBatch));
    p.State(0, c.first);
    p.State(1, c.second);
    p.KeepSoleBestCandidate(0);
    EXPECT_EQ(p.m_stSoleBestCandidate, 0u) << c.country << " " << c.second;
    EXPECT_EQ(p.m_matchStates[1].m_i32Score, c.second);
    // Kind 2 and quality 8 are the values State() set, so the level-1 sub-building is not released
    // when there is no winner.
    EXPECT_EQ(p.m_matchStates[0].m_rows[0].m_aMatches[kTermSubBuilding].m_i32Kind, 2);
    EXPECT_EQ(p.m_matchStates[0].m_aResults[5].m_i32Quality, 8);
  }
}


class SoleBestFinishProbe : public ProcessorTesting::RecordProbe {
 public:
  using RecordProbe::RecordProbe;
  using CountryProcessor::FinishRun;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_stSoleBestCandidate;

  // A saved state whose level-2 sub-building number has quality
  // `unitQuality` (element result 6) beside an unmatched level-1 one.
  void AddState(std::int32_t score, std::int32_t unitQuality) {
    // Removes states that were in the list before the first one is added, so that the first added
    // state gets index 0.
    if (m_stSavedStatesInUse == 0) m_matchStates.Clear();
    MatchState& s = m_matchStates.AppendNew();
    s.m_rows.AppendNew();
    s.m_i32Score = score;
    s.m_aResults[5].m_i32Quality = 8;
    s.m_aResults[6].m_i32Quality = unitQuality;
    m_stSavedStatesInUse = m_matchStates.Count();
    while (m_savedReferences.Count() < m_matchStates.Count()) m_savedReferences.AppendNew();
    while (m_savedAttributes.Count() < m_matchStates.Count()) m_savedAttributes.AppendNew();
    // The states bypass the normal saving, so the best score is kept in step here; 950,000
    // followed by 900,000 leaves it at 950,000.
    if (score > m_i32BestScore) m_i32BestScore = score;
  }
};

class SoleBestFinishTest : public ProcessorTesting::ReferenceRecordFixture {};

// State 0 leads by 50,000 in every case, so the outcome depends on the country and on the quality
// of the level-2 number alone.
TEST_F(SoleBestFinishTest, TheEndOfRunAsksForTheSoleBestState) {
  const struct {
    std::int32_t country;
    std::int32_t unitQuality;
    bool alone;
  } cases[] = {
      {Country::kAUS, 13, true},
      {Country::kAUS, 7, false},  // the level-2 number is not exact
      {Country::kDEU, 13, false},
  };
  for (const auto& c : cases) {
    AddParseCandidates(1);
    result.MaxResultCount = 1;
    SoleBestFinishProbe p(Arguments(c.country, kProcessBatch));
    p.AddState(950000, c.unitQuality);
    p.AddState(900000, c.unitQuality);
    p.FinishRun();
    EXPECT_EQ(p.m_stSoleBestCandidate, c.alone ? 1u : 0u) << c.country << " " << c.unitQuality;
    // The second state's total falls from 900,000 to 0 exactly when the first is to stand alone.
    EXPECT_EQ(p.m_matchStates[1].m_i32Score == 0, c.alone) << c.country << " " << c.unitQuality;
  }
}

}  // namespace
}  // namespace QV
