// Canadian follow-up walks over reference ids: when the reading of a group
// stopped early, rural-route and suburban-service input without a matched
// street walks the rest of the group counting exact delivery-service
// matches that dropped their street for the route, and input with unit
// information walks the rest for unit and building entries of the street;
// and a candidate set whose exact postal code found nothing acceptable is
// walked once more without the street text (once per run).

#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/results/ResultCorrectionTexts.h"
#include "processors/search/UnitEntryLookup.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

using ResultCorrection::KindOf;
using ResultCorrection::QualityOf;


}  // namespace

CandidateAttributes* CountryProcessorCAN::KeptSummary() {
  return RankedStateCount() != 0 ? &m_savedAttributes[0] : nullptr;
}

void CountryProcessorCAN::OnReferenceIdsScanned(const SelectedEntryIds& list, std::uint64_t index,
                                                ProcessorSnapshot& snapshot) {
  const std::uint64_t count = std::min<std::uint64_t>(
      {std::uint64_t{list.idCount}, list.ids.Count(), list.subIds.Count()});
  const MatchState& s = m_matchState;
  const InputTermRow& services = m_inputTermRows[kTermDeliveryService];
  const auto named = [](const UniString& t) { return t.EqualsAscii("RR") || t.EqualsAscii("SS"); };
  if (KindOf(s.MatchAt(0, kTermStreet)) == 0 && services.Count() != 0 &&
      (named(services[0].m_usEntryText) || named(services[0].m_usQualifierText2))) {
    WalkRemainingRouteIds(list, index + 1, count);
  }
  const ElementMatch* unit = m_matchState.MatchAt(0, kTermSubBuilding);
  if ((m_ui32TermSummary & 0x4) != 0 && unit != nullptr && unit->m_i32Quality <= 7 &&
      (unit->m_i32Kind != 0 || m_matchState.m_aResults[5].m_i32Kind != 0 ||
       m_inputTermRows[kTermSubBuilding].Count() != 0)) {
    WalkRemainingUnitIds(list, index + 1, count, snapshot);
  }
}

void CountryProcessorCAN::WalkRemainingRouteIds(const SelectedEntryIds& list, std::uint64_t start,
                                                std::uint64_t count) {
  // Without a kept state there is nothing to count on from.
  CandidateAttributes* kept = KeptSummary();
  std::uint64_t n = 0;
  if (kept != nullptr) {
    const ElementMatch* first = m_matchStates[0].MatchAt(0, kTermDeliveryService);
    if (first != nullptr && first->m_usText.EqualsAscii("RR")) n = kept->m_bRouteMatchMark;
  }
  m_bStopSearch = 0;
  ProcessorSnapshot local(m_pAllocator);
  SaveSnapshot(local);
  if (kept != nullptr) kept->m_bRouteMatchMark = 0;
  m_currentAttributes.m_bRouteMatchMark = 0;
  for (std::uint64_t i = start; i < count; ++i) {
    const std::uint32_t id = IdValue(list.ids[i]);
    const std::uint32_t subId = IdValue(list.subIds[i]);
    SetCurrentPair(id, subId);
    if (m_pGroupStore->AddIfAbsent(id, subId, true) == 0 || !IsMatchAcceptable()) continue;
    TakeReferenceTextForPair(id, subId);
    FetchReferenceRecord(local);
    if (m_matchState.m_aResults[2].m_i32Quality == 13 && m_currentAttributes.m_bRouteMatchMark != 0) {
      ++n;
    }
    // The kept state's summary notes two or more such matches.
    if (kept != nullptr) kept->m_bRouteMatchMark = n > 1 ? 1 : 0;
    if (IsSearchBudgetSpent()) break;
  }
  if (kept != nullptr && !(m_stRuralPostalCodeMatches >= 2 && m_bReferenceTextWithAlternatives != 0)) {
    kept->m_bRouteMatchMark = 0;
  }
  m_bStopSearch = 1;
}

void CountryProcessorCAN::WalkRemainingUnitIds(const SelectedEntryIds& list, std::uint64_t start,
                                               std::uint64_t count, ProcessorSnapshot& snapshot) {
  const std::int64_t found = FindSearchTerm(kTermStreet, 0);
  if (found < 0) return;
  const SearchTerm& street = m_searchTerms[static_cast<std::uint64_t>(found)];
  m_bStopSearch = 0;
  // The street's name, type word and directional, each one the address part
  // of the lookup text must hold.
  const UniString* parts[3] = {&TermText(street), &QualifierText(street), &street.m_usQualifierText2};
  for (std::uint64_t i = start; i < count; ++i) {
    const std::uint32_t id = IdValue(list.ids[i]);
    const std::uint32_t subId = IdValue(list.subIds[i]);
    SetCurrentPair(id, subId);
    if (m_pGroupStore->AddIfAbsent(id, subId, true) == 0) continue;
    if (!IsUnitEntryOfStreet(m_referenceTables, m_referenceFile, id, m_usLookupText, parts) ||
        !IsMatchAcceptable()) {
      continue;
    }
    TakeReferenceTextForPair(id, subId);
    FetchReferenceRecord(snapshot);
    if (IsSearchBudgetSpent()) break;
  }
  m_bStopSearch = 1;
}

void CountryProcessorCAN::RetryCandidateSet(bool& found, ProcessorSnapshot& snapshot) {
  const MatchState& s = m_matchState;
  const ElementMatch* street = s.MatchAt(0, kTermStreet);
  if (m_bNoPatternScoring != 0 || found || m_bStreetTextChanged != 0 ||
      s.m_emPostalCode.m_i32Quality != 13 || QualityOf(street) != 7 ||
      street->m_i64InputTermRow != -1) {
    return;
  }
  // Once per run. (A street text the reading changed keeps the retry out.)
  m_bNoPatternScoring = 1;
  SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermStreet, 0)];
  term.Reset();
  EmptyText(FullText(term));
  std::uint64_t n = m_pairFirstIds.Count();
  if (n > m_pairSecondIds.Count()) n = m_pairSecondIds.Count();
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint32_t id = IdValue(m_pairFirstIds[i]);
    const std::uint32_t subId = IdValue(m_pairSecondIds[i]);
    SetCurrentPair(id, subId);
    if (!IsMatchAcceptable()) continue;
    found = true;
    TakeReferenceTextForPair(id, subId);
    FetchReferenceRecord(snapshot);
    if (IsSearchBudgetSpent()) {
      m_bStopSearch = 1;
      return;
    }
  }
}

}  // namespace QV
