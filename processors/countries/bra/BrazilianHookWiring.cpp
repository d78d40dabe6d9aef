// Where the base run reaches the Brazilian bodies: each override below is
// the base's call site of one Brazilian step and only hands over to it.

#include "processors/countries/bra/CountryProcessorBRA.h"

#include "processors/terms/InputTerm.h"
#include "processors/terms/SearchTerm.h"

namespace QV {

bool CountryProcessorBRA::AdjustCompletedElements(CandidateRecord& candidate, std::uint64_t entry,
                                                  std::int64_t kind, UniString& text) {
  return SkipHouseNumberExtraction(candidate, entry, kind, text);
}

void CountryProcessorBRA::InputTermVariantPatterns(InputTerm& term, std::int64_t row) {
  AddInputTermPatterns(term, row);
}

void CountryProcessorBRA::OnCompassWords(CandidateRecord& candidate) {
  ReviseCandidateLocalities(candidate);
}

void CountryProcessorBRA::AdjustTermKeys(const InputTerm& term) { TokenizeStreetInputTerm(term); }

// The kilometre piece of a reference street text ("KM 430-460") and the
// ADD_INFO of an input street ("KM 445") give their terms a number range.
void CountryProcessorBRA::GetSectorWords(TermBase& term, UniString& words) {
  ParseTermNumberRange(term, words);
}

bool CountryProcessorBRA::UsesTextGroups() { return ConfirmQualifiedCandidate(); }

bool CountryProcessorBRA::CompareMergedTexts() { return NeedsFurtherSearch(); }

void CountryProcessorBRA::OnSearchTermsMatched() { AdjustLocalityMatchAfterSearch(); }

// The link veto answers first; a link it lets through keeps the base's
// house-number comparison, which this call site also runs.
bool CountryProcessorBRA::ScorePostBox(std::int32_t& score, SearchTerm& reference,
                                       InputTerm& input, std::int32_t& flag) {
  bool stop = false;
  if (VetoTermLink(score, reference, input, stop)) {
    flag = 1;
    return true;
  }
  return CompareHouseNumbers(score, reference, input, flag);
}

// The call site hands the search term over read-only; the range code is
// written into the processor's own search term of that address.
void CountryProcessorBRA::PostBoxKind(InputTerm& input, const SearchTerm& reference) {
  for (std::uint64_t k = 0; k < m_searchTerms.Count(); ++k) {
    if (&m_searchTerms[k] != &reference) continue;
    CompareTermNumberRanges(m_searchTerms[k], input);
    return;
  }
}

bool CountryProcessorBRA::RankC() { return CaptureStreetTermResult(); }

bool CountryProcessorBRA::SkipsConflictCheck() { return SkipMatchConflictCheck(); }

// The rating corrections end here; the base's own correction belongs to
// another country and is kept.
void CountryProcessorBRA::AdjustAssignedElement(CandidateRecord& candidate, std::int64_t kind) {
  CountryProcessor::AdjustAssignedElement(candidate, kind);
  AdjustBestMatchRating();
}

bool CountryProcessorBRA::CompareCandidates(CandidateComparison& a, CandidateComparison& b) {
  return VetoCandidatePreference(a, b);
}

void CountryProcessorBRA::OnResultBuilding(CandidateRecord& result, MatchState& state) {
  CleanResultHouseNumber(result, state);
}

void CountryProcessorBRA::ScoreStreetNames(SearchTerm& reference, InputTerm& input,
                                           MatchFlags& detail, std::int32_t& score) {
  AdjustTermScore(reference, input, detail, score);
}

void CountryProcessorBRA::WriteResultBuilding(CandidateRecord& result, MatchState& state,
                                              CandidateAttributes& snapshot,
                                              CandidateReference& /*reference*/) {
  FinishResultStreet(result, state, snapshot);
}

}  // namespace QV
