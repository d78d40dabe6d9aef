// The term-matching services that the reference-record interpretation calls
// and that other parts of the processor provide: the filling of a search
// term from a reference word, the scoring of a term against the input
// terms, the carried match, the equal-text test, the candidate
// completeness test and the demotion of an element match. Each is
// the least the interpretation needs.

#include "processors/CountryProcessor.h"

namespace QV {

// Stand-in: the search-term text filling ("keys, term matching and
// scoring") splits the reference word into its pieces with the country
// rules; until then the workspace's plain filling is used.
void CountryProcessor::FillSearchTermFromReference(SearchTerm& term, const UniString& word,
                                                   std::int64_t) {
  PrepareStreetSearchTermWords(term, word, 0);
  term.ComposeKeys(term.m_i64Kind, m_eCountry);
}

// Stand-in: the scoring of a term against the input terms ("keys, term
// matching and scoring"); until then the best input term of the term's
// row by ScoreTermAgainstReference, linked when it reaches `limit`.
void CountryProcessor::ScoreSearchTermAgainstInput(SearchTerm& term, std::int64_t, std::int64_t,
                                                   std::int32_t limit, std::int64_t,
                                                   std::int64_t) {
  MatchUnitWords(term, term.m_i64Kind, limit, 1);
}

// Stand-in: the unit-word matcher ("keys, term matching and scoring"); see
// ScoreSearchTermAgainstInput.
void CountryProcessor::MatchUnitWords(SearchTerm& term, std::int64_t kind, std::int32_t limit,
                                      std::int64_t) {
  LinkSearchTermToInputTerm(term, 0, -1, -1);
  if (kind < 0 || kind > kTermOrganization) return;
  InputTermRow& inputs = m_inputTermRows[kind];
  TermScoreRecord record;
  std::int32_t best = 0;
  std::int64_t column = -1;
  for (std::uint64_t k = 0; k < inputs.Count(); ++k) {
    const std::int32_t score = ScoreTermAgainstReference(term, inputs[k], kind, record);
    if (score > best) {
      best = score;
      column = static_cast<std::int64_t>(k);
    }
  }
  if (column >= 0 && best >= limit) {
    LinkSearchTermToInputTerm(term, best, kind, column);
  } else {
    term.m_i32Score = best;
  }
}

// Stand-in: see MatchUnitWords.
void CountryProcessor::MatchUnitWordsFallback(SearchTerm& term) {
  MatchUnitWords(term, term.m_i64Kind, 0, 0);
}


// Stand-in: the carried match of the term matching ("keys, term matching
// and scoring").
void CountryProcessor::SetCarriedMatch(ElementMatch& match, std::int64_t, const UniString&,
                                       const UniString& word, std::uint32_t referenceId) {
  match.m_i32Score = 999999;
  match.m_i32Kind = 5;
  match.m_i32TakenOver = 1;
  match.m_i32Index = static_cast<std::int32_t>(referenceId);
  match.m_usText.AssignOrClear(word);
}


// Stand-in: the equal-text test of the term matching ("keys, term matching
// and scoring").
bool CountryProcessor::HasEqualInputTerm(const SearchTerm& term, std::int64_t row,
                                         std::int64_t level, bool&) {
  if (row < 0 || row >= kInputTermRowCount) return false;
  const InputTermRow& inputs = m_inputTermRows[row];
  for (std::uint64_t k = 0; k < inputs.Count(); ++k) {
    if (inputs[k].m_i64Level == level + 1 && SameUnits(inputs[k].m_usNormalizedText, term.m_usNormalizedText)) {
      return true;
    }
  }
  return false;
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
  MatchUnitWords(term, kTermDeliveryService, GetScoreLimit(kTermDeliveryService, term.m_i64SubKind),
                 1);
  ElementMatch* match = EnsureMatchRow(static_cast<std::uint64_t>(term.m_i64SubKind),
                                       kTermDeliveryService);
  if (match != nullptr) FillElementMatch(*match, term, referenceId);
}

}  // namespace QV
