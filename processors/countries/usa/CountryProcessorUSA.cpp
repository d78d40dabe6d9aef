// The US processor: construction and the slot overrides that run the US
// bodies from the base's call sites.

#include "processors/countries/usa/CountryProcessorUSA.h"

namespace QV {

CountryProcessorUSA::CountryProcessorUSA(const CountryProcessorArguments& arguments)
    : CountryProcessor(arguments) {
  // The base already sets it for the USA; the US processor relies on it.
  m_bSplitSearchTermWords = 1;
}

// Slot 2: a delivery-service text (kind 1) or a street text (kind 0) that
// reads as a route or box.
bool CountryProcessorUSA::AdjustCompletedElements(CandidateRecord& candidate, std::uint64_t entry,
                                                  std::int64_t kind, UniString& text) {
  return PlaceDeliveryText(candidate, entry, kind, text);
}

// Slot 8: only the first level-1 street is split, the US way.
void CountryProcessorUSA::CompleteCandidateStreets(CandidateRecord& candidate) {
  SplitBareStreets(candidate);
}

// Slot 10: post-box words of the delivery service.
void CountryProcessorUSA::CompleteCandidateElementsC(CandidateRecord& candidate) {
  AdjustDeliveryService(candidate);
}

// Slot 36: the US patterns of a word. The slot's kind is the word's kind;
// the word-count padding does not apply to them.
void CountryProcessorUSA::StreetDirectionalWords(UniString& pattern, UniString& key,
                                                 UniString& word, std::int64_t kind,
                                                 bool /*pad*/) {
  BuildWordPatterns(pattern, key, word, kind);
}

bool CountryProcessorUSA::KeepsResultValue(const UniString& text) {
  return EndsWithDirectional(text);
}

// The result builder calls this for every result candidate.
void CountryProcessorUSA::WriteResultElements(CandidateRecord& result, MatchState& state) {
  AdjustResultCandidate(result, state);
}

void CountryProcessorUSA::ResultCodeLetter(CandidateRecord& result, MatchState& state,
                                           const CandidateReference& reference) {
  SetAddressType(result, state, reference);
}

// Slot 164: the shortened US sequence after its single-line step.
void CountryProcessorUSA::PostProcessResults() { PostProcessCandidates(); }

}  // namespace QV
