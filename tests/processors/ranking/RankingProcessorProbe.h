// A country processor opened up for the ranking tests: its current
// candidate, ranking slots and switches, a pair rule the test can steer,
// and organisation scores by value text.

#ifndef QV_TESTS_PROCESSORS_RANKINGPROCESSORPROBE_H
#define QV_TESTS_PROCESSORS_RANKINGPROCESSORPROBE_H

#include <cstdint>
#include <functional>
#include <string>

#include "tests/processors/base/ProcessorTestSupport.h"
#include "processors/base/CountryProcessor.h"
#include "processors/terms/SearchTerm.h"

namespace QV::ProcessorTesting {

class RankingProcessorProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_currentAlternatives;
  using CountryProcessor::m_currentReference;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_rankedAlternatives;
  using CountryProcessor::m_rankingSwitches;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_usReferenceText;
  using CountryProcessor::m_usSubEntryText;
  using CountryProcessor::NoteCurrentReference;

  // The pair rule: asked with the ranked candidate's index.
  std::function<std::int32_t(std::uint64_t)> pairRule;
  std::int32_t RankB(CandidateComparison& /*a*/, CandidateComparison& b) override {
    return pairRule ? pairRule(b.m_pState->m_stCurrentCandidate) : 0;
  }
  // Organisation scores by the organisation value's text.
  std::function<std::int32_t(const std::string&)> organizationScore;
  std::int32_t ScoreTermAgainstReference(SearchTerm& term, InputTerm& input, std::int64_t kind,
                                         TermScoreRecord& record) override {
    if (organizationScore) return organizationScore(Narrow(term.m_usEntryText));
    return CountryProcessor::ScoreTermAgainstReference(term, input, kind, record);
  }

  // Offers a candidate of total `score` with candidate index `index` (postal
  // code matched, so the plain window applies); true when it was kept.
  bool Offer(std::int32_t score, std::uint64_t index) {
    m_matchState.Reset();
    m_matchState.m_emPostalCode.m_i32Kind = 6;
    m_matchState.m_i32Score = score;
    m_matchState.m_stCurrentCandidate = index;
    // A street entry of its own per candidate, so the duplicate test tells
    // the candidates apart.
    ElementMatch& match = *m_matchState.MatchAt(0, kTermStreet);
    match.m_i32Index = static_cast<std::int32_t>(index) + 1;
    match.m_usText = Testing::Wide("STREET " + std::to_string(index));
    m_currentReference.m_i32LookupId = static_cast<std::int32_t>(index) + 1;
    m_currentReference.m_i32RecordIndex = static_cast<std::int32_t>(index) + 1;
    m_bCandidateRejected = 0;
    RankCurrentCandidate();
    return m_bCandidateRejected == 0;
  }
  std::int32_t SlotTotal(std::uint64_t k) const { return m_matchStates[k].m_i32Score; }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_RANKINGPROCESSORPROBE_H
