// The term-matching services that the reference-record interpretation calls
// and that other parts of the processor provide: the filling of a search
// term from a reference word, the scoring of a term against the input
// terms, the candidate completeness test and the demotion of an element
// match. Each is the least the interpretation needs.

#include "processors/CountryProcessor.h"

namespace QV {

// The second matcher for a weak term: the links of the term's own row at
// its own level.
void CountryProcessor::MatchUnitWordsFallback(SearchTerm& term) {
  const bool latin = !term.m_usWorkingText.HasCharAbove(0xFF);
  ScoreSearchTermAgainstInput(term, term.m_i64Kind, latin ? 1 : 0,
                              GetScoreLimit(term.m_i64Kind, term.m_i64SubKind), 1,
                              term.m_i64SubKind + 1);
}

// Stand-in: the completeness test of the element corrections ("Ranking and
// result building") answers for each country; until then no state is
// complete, so that the alternative names and repairs always run.
bool CountryProcessor::IsCandidateComplete(const MatchState&, bool) { return false; }

// Stand-in: the demotion of the element corrections ("Ranking and result
// building"); until then the match loses its variant mark (without
// confirm) or its match (with confirm).
void CountryProcessor::DemoteElementMatch(MatchState& state, std::int64_t slot, std::uint64_t row,
                                          bool confirm) {
  if (row >= state.m_rows.Count() || slot < 0 || slot >= CandidateMatch::kGroups) return;
  ElementMatch& match = state.m_rows[row].m_aMatches[slot];
  if (!confirm) {
    match.m_i32CountValue = 0;
  } else {
    match.Reset(true);
  }
  match.m_abTrail[0] = 1;
  m_bMarkedElement = 1;
}

// Stand-in: the delivery-service filling of the term matching ("keys, term
// matching and scoring"); until then the word is the term's text, scored
// against the delivery-service input terms, and fills the row's match.
void CountryProcessor::FillDeliveryServiceTerm(SearchTerm& term, std::int32_t, std::int32_t,
                                               const UniString& word, std::uint32_t referenceId) {
  PrepareSearchTermWords(term, word);
  MatchTermWords(term, kTermDeliveryService,
                 GetScoreLimit(kTermDeliveryService, term.m_i64SubKind), true);
  ElementMatch* match = EnsureMatchRow(static_cast<std::uint64_t>(term.m_i64SubKind),
                                       kTermDeliveryService);
  if (match != nullptr) FillElementMatch(*match, term, referenceId);
}

}  // namespace QV
