// The Canadian processor's construction and the slot overrides that reach
// its hooks. Each override only forwards: the hook's body carries its own
// name in the files beside this one.

#include "processors/countries/can/CountryProcessorCAN.h"

#include "refdata/AddressDatabaseFile.h"

namespace QV {

CountryProcessorCAN::CountryProcessorCAN(const CountryProcessorArguments& arguments)
    : CountryProcessor(arguments) {
  // The option flag needs the header of the country's reference file; a
  // file whose header was not read (or no file) leaves it false.
  if (HasReferenceTables() && m_referenceFile->IsHeaderRead()) {
    m_bReferenceHeaderFlag = m_referenceFile->Header().referenceOptionByte != 0 ? 1 : 0;
  }
  m_bUnitNumberAdjusted = 0;
  m_bHashPrefixDropped = 0;
  m_bSplitSearchTermWords = 1;
  m_i32MergeValue = 1;
}

CountryProcessorCAN::~CountryProcessorCAN() = default;

// ---- Slot overrides ----------------------------------------------------------

bool CountryProcessorCAN::ProvinceWordPattern(TermBase& term, UniString& shortForm, bool pad) {
  return BuildProvincePattern(term, shortForm, pad);
}

void CountryProcessorCAN::StreetDescriptorWords(UniString& pattern, UniString& key,
                                                const UniString& word, std::int64_t kind,
                                                bool /*padWordCounts*/,
                                                bool /*noInitialAbbreviation*/,
                                                bool /*keywordsOnly*/) {
  UniString copy(m_pAllocator, word);
  BuildDescriptorPattern(pattern, key, copy, kind);
}

void CountryProcessorCAN::StreetDirectionalWords(UniString& pattern, UniString& key,
                                                 UniString& word, std::int64_t kind,
                                                 bool /*pad*/) {
  BuildDirectionalPattern(pattern, key, word, kind);
}

void CountryProcessorCAN::AdjustTermKeys(const InputTerm& term) { AddStreetTermTokens(term); }

bool CountryProcessorCAN::UseCertifiedPath() { return TryPresetResult(); }

void CountryProcessorCAN::OnStreetTermScored(SearchTerm& term) {
  if (term.m_i32Score >= 999999) return;
  GradeSearchTermParts(term);
  // The grading of the first street level goes into the current summary,
  // where the result comparison reads it.
  if (term.m_i64Kind == kTermStreet && term.m_i64SubKind == 0) {
    m_currentAttributes.m_ai32Values[0] = term.m_i32CodeCounter;
    m_currentAttributes.m_ai32Values[1] = term.m_i32NameQuality;
    m_currentAttributes.m_ai32Values[2] = term.m_i32CodeValue;
    m_currentAttributes.m_ai32Values[3] = term.m_i32QualifierQuality;
  }
}

bool CountryProcessorCAN::ScoreReferenceElement(InputTerm& input, std::int32_t& score,
                                                const UniString& qualifier) {
  return MatchPostalCodeTerm(input, score, qualifier);
}

bool CountryProcessorCAN::RankA(const CandidateComparison& current,
                                const CandidateComparison& ranked, bool sameBuilding) {
  return IsSameKeptResult(current, ranked, sameBuilding);
}

bool CountryProcessorCAN::RankD(std::int32_t& window, bool dropped) {
  return GetResultScoreWindow(window, dropped);
}

bool CountryProcessorCAN::RankE(std::uint64_t ranked) {
  return RejectAgainstKeptResult(ranked);
}

bool CountryProcessorCAN::RankF(std::uint64_t ranked) {
  return OrderAgainstKeptResult(ranked);
}

void CountryProcessorCAN::CompareCandidateDetails(CandidateComparison& a, CandidateComparison& b,
                                                  std::uint32_t& result, std::int32_t& /*value1*/,
                                                  std::int32_t& /*value2*/) {
  AddPreferencePoints(a, b, result);
}

bool CountryProcessorCAN::PrefersCandidate(CandidateComparison& a, CandidateComparison& b,
                                           std::int32_t /*value1*/, std::int32_t /*value2*/) {
  return ContinuePreference(a, b);
}

bool CountryProcessorCAN::SkipsConflictCheck() { return SkipCandidateEvaluation(); }

void CountryProcessorCAN::OnConflictCheck() {
  CorrectCandidateElements();
  DecideSearchEnd();
}

void CountryProcessorCAN::AdjustAssignedElement(CandidateRecord& candidate, std::int64_t kind) {
  CountryProcessor::AdjustAssignedElement(candidate, kind);
  AdjustCandidateTotal();
}

std::int32_t CountryProcessorCAN::AcceptsMatch(const MatchState& state) {
  const std::int32_t verdict = DecideMatchAcceptance(state);
  return verdict != 0 ? verdict : CountryProcessor::AcceptsMatch(state);
}

void CountryProcessorCAN::AdjustMergedResult() { OnReferenceMatchRecorded(); }

void CountryProcessorCAN::AdjustMergedRoute(const UniString& /*key*/, std::uint64_t position,
                                            ProcessorSnapshot& snapshot) {
  OnReferenceIdsScanned(m_currentGroupIds, position, snapshot);
}

void CountryProcessorCAN::AdjustResultOrder(bool found, ProcessorSnapshot& snapshot) {
  RetryCandidateSet(found, snapshot);
}

bool CountryProcessorCAN::CompareMergedTexts() { return AllowFurtherSearch(); }

bool CountryProcessorCAN::IsReferencePostBox(std::int64_t slot) {
  if (slot < 0 || slot >= kNumberSlots) return false;
  return AcceptWeakReferencePart(slot, m_matchState.m_aResults[slot].m_i32Score);
}

bool CountryProcessorCAN::AcceptsReferenceRecord() { return StopReferenceExpansion(); }

bool CountryProcessorCAN::SkipsReferenceField() { return SkipFirstReferencePass(); }

void CountryProcessorCAN::OnReferenceRoute() { OnCandidateSetsIncomplete(); }

void CountryProcessorCAN::OnStreetKeyword(SearchTerm& /*term*/, const UniString& partText) {
  ClassifyBuildingPart(partText);
}

void CountryProcessorCAN::OnSuiteKeyword(SearchTerm& term, const UniString& partText) {
  CheckStreetPart(term, partText);
}

bool CountryProcessorCAN::PreferSecondList(std::uint64_t set) { return HandleCandidateSet(set); }

bool CountryProcessorCAN::KeepsResult(std::int32_t side) { return RematchCandidateSets(side != 0); }

bool CountryProcessorCAN::SkipsResultMerging() {
  return HandleResultPostProcessing() || CountryProcessor::SkipsResultMerging();
}

void CountryProcessorCAN::RewriteCandidate(CandidateRecord& candidate) {
  CorrectCandidateStreets(candidate);
}

void CountryProcessorCAN::CompleteCandidateStreets(CandidateRecord& candidate) {
  CompleteStreetEntries(candidate);
}

void CountryProcessorCAN::CompleteCandidateStreetParts(CandidateRecord& candidate) {
  CompleteHouseNumber(candidate);
}

void CountryProcessorCAN::CompleteCandidateSubBuildings(CandidateRecord& candidate) {
  CompleteSubBuildingEntries(candidate);
}

bool CountryProcessorCAN::IsInputUnmatchable(const CandidateRecord& candidate) {
  return SkipReferenceSearch(candidate);
}

void CountryProcessorCAN::MatchRouteTerm(SearchTerm& term, std::int64_t code,
                                         const UniString& text, std::int32_t referenceId) {
  MatchDeliveryServiceTerm(term, code, text, referenceId);
}

void CountryProcessorCAN::ScanRouteWords(CandidateRecord& candidate, std::uint64_t entry,
                                         InputTerm& term) {
  NormalizeDeliveryTerm(candidate, entry, term);
}

bool CountryProcessorCAN::AllowsCandidateRules(CandidateRecord& candidate, std::uint64_t d,
                                                  const UniString& text) {
  return SplitDeliveryServiceText(candidate, d, text);
}

void CountryProcessorCAN::InputTermVariantPatterns(InputTerm& term, std::int64_t row) {
  CountryProcessor::InputTermVariantPatterns(term, row);
  BuildTermVariantPatterns(term, row);
}

void CountryProcessorCAN::AdjustMarkedEntry(UniString& number) { AdjustNumberText(number); }

void CountryProcessorCAN::GetStreetWords(InputTerm& term) { AdjustStreetInputTerm(term); }

void CountryProcessorCAN::GetRouteWords(CandidateRecord& candidate, InputTerm& term) {
  AdjustCandidateForNumber(candidate, term);
}

bool CountryProcessorCAN::IsSpecialMarkedWord(CandidateRecord& candidate, std::uint64_t entry,
                                              InputTerm& term, std::uint64_t c) {
  // The base files the rewritten term in its merged form (designator and
  // number), which is how the unit's words are marked here.
  HandleSubBuildingTerm(candidate, entry, term, c);
  return false;
}

bool CountryProcessorCAN::MatchProvinceSearchTerm(SearchTerm& term, const UniString& word) {
  return MatchProvinceCodeTerm(term, word);
}

bool CountryProcessorCAN::ChooseTermRow(SearchTerm& term, std::int64_t row, std::int64_t column) {
  return IsInputTermOfSearchTerm(term, row, column);
}

void CountryProcessorCAN::OnUnitWord(SearchTerm& term, std::int64_t row, std::int64_t column,
                                           std::int32_t& score) {
  AdjustPerfectLinkScore(term, row, column, score);
}

bool CountryProcessorCAN::MatchSuiteWords(SearchTerm& term, std::int64_t row, std::int64_t column,
                                          std::int32_t deduction) {
  return LinkUnitSearchTerm(term, row, column, deduction) ||
         MatchUnitTerm(term, row, column, deduction);
}

void CountryProcessorCAN::ScoreStreetNames(SearchTerm& reference, InputTerm& input,
                                           MatchFlags& detail, std::int32_t& score) {
  AdjustTermSimilarity(reference, input, detail, score);
}

bool CountryProcessorCAN::ScorePostBox(std::int32_t& score, SearchTerm& reference,
                                       InputTerm& input, std::int32_t& flag) {
  return ScoreTermPair(score, reference, input, flag);
}

void CountryProcessorCAN::AdjustScoreLimit(std::int32_t& limit) { AdjustStreetScoreLimit(limit); }

bool CountryProcessorCAN::CompareCandidates(CandidateComparison& a, CandidateComparison& b) {
  return VetoPreference(a, b);
}

}  // namespace QV
