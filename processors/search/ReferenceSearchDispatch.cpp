// The reference search of a run: the group-store weights, the choice of the
// search driver by the key lists that hold keys, and the driver of postal
// codes alone, which builds main sets from the postal-code keys and reads
// their groups in up to three cycles of shrinking limits.

#include "processors/base/CountryProcessor.h"
#include "processors/results/ResultSettingCodes.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {


}  // namespace

std::uint64_t CountryProcessor::GroupLimitBase() const {
  return m_i32MergeValue > 0 ? static_cast<std::uint64_t>(m_i32MergeValue) : 1;
}

void CountryProcessor::SetGroupStoreWeights() {
  const std::uint64_t n = GroupLimitBase();
  m_pGroupStore->m_ui64FirstListWeight = 5 * n;
  m_pGroupStore->m_ui64SecondListWeight = 10;
  m_pGroupStore->m_ui64IdRecordWeight = 20 * n;
}

void CountryProcessor::SearchReferenceData() {
  m_bSearchMarked = 1;
  RecomposeMarkedKeys();
  // The country's own search (slot 56) may replace the generic one; the
  // result lists it leaves are then not merged either.
  if (SkipsResultMerging()) {
    m_bSkipResultMerging = 1;
    return;
  }
  SetGroupStoreWeights();
  const bool postalKeys = m_tlPostalKeys.Count() != 0 && (m_ui16SearchKinds & 0x4) != 0;
  if (m_tlLocalityKeys.Count() != 0 || m_tlSubLocalityKeys.Count() != 0) {
    if (postalKeys) {
      SearchAllKeyLists();
    } else {
      SearchLocalityKeys();
    }
  } else if (postalKeys) {
    SearchPostalKeys();
  }
}

// True when a confident candidate's level-1 street, delivery-service or
// building match is exact, or its delivery line matched nothing at all.
static bool IsSettledCandidate(const MatchState& state) {
  const ElementMatch* m[4] = {state.MatchAt(0, kTermStreet), state.MatchAt(0, kTermDeliveryService),
                              state.MatchAt(0, kTermBuilding), state.MatchAt(0, kTermSubBuilding)};
  if (m[0] == nullptr) return true;
  bool exact = false, empty = true;
  for (int k = 0; k < 4; ++k) {
    if (k < 3 && m[k]->m_i32Quality == 13) exact = true;
    if (m[k]->m_i32Kind != 0) empty = false;
  }
  return exact || empty;
}

void CountryProcessor::SearchPostalKeys() {
  const std::uint64_t n = GroupLimitBase();
  const std::uint64_t column = m_ui64EffortRow < 6 ? m_ui64EffortRow : 5;
  const auto settled = [this] {
    return HasConfidentCandidate(0) &&
           (m_matchStates.Count() == 0 || IsSettledCandidate(m_matchStates[0]));
  };
  std::uint64_t f = 15;
  for (std::uint32_t r = 0; r < 3; ++r, f -= 5) {
    BuildMainSets(r);
    if ((m_ui32TermSummary & ~0x80u) == 0x20) {
      for (std::uint64_t s = 0; s < MainSetCount(); ++s) ReadMainSet(s);
      return;
    }
    ReferenceIdGroups& store = *m_pGroupStore;
    for (std::uint64_t s = 0; s < MainSetCount(); ++s) {
      const std::uint64_t weight = MainSetWeight(s);
      if (MainSetKind(s) == 1 && weight < 4) {
        store.m_ui64FirstListWeight = n;
        store.m_ui64IdRecordWeight = 4 * n;
      } else if (MainSetKind(s) == 1) {
        if (2 * n < store.m_ui64FirstListWeight) {
          store.m_ui64FirstListWeight = 2 * n;
          store.m_ui64IdRecordWeight = 6 * n;
        }
      }
      if (weight == 0) continue;
      PassPostalEntries(s, false);
      PassPostalEntries(s, true);
    }
    ExpandReferenceGroups(500, true, false);
    m_bSearchMarked = 0;
    if (m_bStopSearch != 0 || settled()) return;
    if (m_bRetryStore != 0) {
      m_bRetryStore = 0;
      if (PrepareStoreRetry()) ExpandReferenceGroups(500, true, false);
      if (m_bStopSearch != 0 || settled()) return;
    }
    if (m_eProcessMode == kProcessFastCompletion || r < 2) ReadCandidateSetIds(r == 0);
    if (m_bStopSearch != 0 || IsSearchBudgetSpent() || HasConfidentCandidate(0)) return;
    if (m_eProcessMode == kProcessFastCompletion) RequestCompletions(0);
    if ((HasNoConfirmedCandidate(false) || r < 2) && (m_ui32TermSummary & 0x611f) != 0x10) {
      const std::uint64_t g = kSearchLimitTable[5][column];
      for (std::uint64_t s = 0; s < MainSetCount(); ++s) {
        const std::uint64_t v = MainSetWeight(s);
        if (v == 0) continue;
        ExpandReferenceGroups(f * g / v, true, false);
        if (m_bStopSearch != 0 || IsSearchBudgetSpent() || HasConfidentCandidate(0)) return;
      }
    }
    if (HasConfidentCandidate(0)) return;
    if (r == 1 && StrictnessOf(m_pProcessParameters) != kOptimizationLevelWide) return;
  }
}

}  // namespace QV
