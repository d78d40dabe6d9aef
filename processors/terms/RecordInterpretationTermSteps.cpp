// The term-matching services that the reference-record interpretation calls
// and that other parts of the processor provide: the filling of a search
// term from a reference word, the scoring of a term against the input
// terms.

#include "processors/base/CountryProcessor.h"

namespace QV {

// The second matcher for a weak term: the links of the term's own row at
// its own level.
void CountryProcessor::MatchUnitWordsFallback(SearchTerm& term) {
  const bool latin = !term.m_usWorkingText.HasCharAbove(0xFF);
  ScoreSearchTermAgainstInput(term, term.m_i64Kind, latin ? 1 : 0,
                              GetScoreLimit(term.m_i64Kind, term.m_i64SubKind), 1,
                              term.m_i64SubKind + 1);
}

// A delivery-service word of a reference record: the word, prepared as a
// search-term text, is scored against the delivery-service input terms and
// fills the match of the term's row with the record's id. The delivery-type
// digits are the country's to read; the general filling does not need them.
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
