// The further reference walk for Australian units: when a walk of reference
// ids stops early after a recorded match while the unit, flat or level of
// the input has matched only weakly, the rest of the id list is read once
// more for unit and building records of the street, so that a unit record
// later in the list can still be recorded. New Zealand never walks on.

#include "processors/countries/aus/CountryProcessorAUS.h"

#include <algorithm>

#include "processors/terms/TermTextRoles.h"
#include "processors/search/UnitEntryLookup.h"

namespace QV {
namespace {

// The sub-building match of a row: its kind is not 0 and its quality is at
// most 7 (a weak or partial match).
bool IsWeakSubBuilding(const MatchState& state, std::uint64_t row) {
  const ElementMatch* m = state.MatchAt(row, kTermSubBuilding);
  return m != nullptr && m->m_i32Kind != 0 && m->m_i32Quality <= 7;
}

}  // namespace

void CountryProcessorAUS::ContinueWalkForSubBuilding(const SelectedEntryIds& ids,
                                                     std::uint64_t start,
                                                     ProcessorSnapshot& snapshot, bool blankText) {
  // Bit 0x4 of the term summary: a first-level street term with a text.
  if (!IsAustralia() || (m_ui32TermSummary & 0x4u) == 0) return;
  const ElementMatch* first = m_matchState.MatchAt(0, kTermSubBuilding);
  const bool blank = blankText && first != nullptr && first->m_i32Kind != 0 &&
                     first->m_usText.EqualsAscii(" ");
  if (IsWeakSubBuilding(m_matchState, 0) || blank || IsWeakSubBuilding(m_matchState, 1)) {
    WalkRemainingIdsForSubBuilding(ids, start, snapshot);
  }
}

void CountryProcessorAUS::WalkRemainingIdsForSubBuilding(const SelectedEntryIds& ids,
                                                         std::uint64_t start,
                                                         ProcessorSnapshot& snapshot) {
  m_ui64WalkedIds = 0;
  m_ui64WalkedUnitTexts = 0;
  const std::int64_t found = FindSearchTerm(kTermStreet, 0);
  if (found < 0) return;
  const SearchTerm& street = m_searchTerms[static_cast<std::uint64_t>(found)];
  m_bStopSearch = 0;
  const std::uint64_t count = std::min<std::uint64_t>(
      {std::uint64_t{ids.idCount}, ids.ids.Count(), ids.subIds.Count()});
  // The street term's texts the address part must hold, in order.
  const UniString* parts[3] = {&TermText(street), &PostDescriptor(street), &QualifierText(street)};
  for (std::uint64_t i = start; i < count; ++i) {
    const std::uint32_t id = IdValue(ids.ids[i]);
    const std::uint32_t subId = IdValue(ids.subIds[i]);
    SetCurrentPair(id, subId);
    if (m_pGroupStore->AddIfAbsent(id, subId, true) == 0) continue;
    ++m_ui64WalkedIds;
    if (!IsUnitEntryOfStreet(m_referenceTables, m_referenceFile, id, m_usLookupText, parts)) {
      continue;
    }
    ++m_ui64WalkedUnitTexts;
    if (!IsMatchAcceptable()) continue;
    TakeReferenceTextForPair(id, subId);
    FetchReferenceRecord(snapshot);
  }
  m_bStopSearch = 1;
}

}  // namespace QV
