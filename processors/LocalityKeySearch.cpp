// The locality-key search: the hits of the level-1 locality keys (side A,
// restricted by the province keys) and of the lower-level keys (side B)
// become sets whose scopes are searched for the street words in a fixed
// order of passes and growing record limits: the scope sets on side 1 and
// side 0, the side sets one by one, then broad expansions while no
// candidate is good enough.

#include "processors/CountryProcessor.h"
#include "processors/ResultSettingCodes.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {


}  // namespace

ScopeIdSet* CountryProcessor::NextScopeSet(bool side) {
  ScopeIdSet* best = nullptr;
  for (std::uint64_t i = 0; i < m_scopeSets.Count(); ++i) {
    ScopeIdSet& set = m_scopeSets[i];
    if (set.passed[side ? 1 : 0] != 0) continue;
    if (best == nullptr || set.scopeIds.Count() < best->scopeIds.Count()) best = &set;
  }
  return best;
}

WordHit* CountryProcessor::NextUnreadSet(bool side) {
  WordHit* best = nullptr;
  for (WordHitList* list : {&m_candidateSets.FirstWordHits(), &m_candidateSets.SecondWordHits()}) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) {
      WordHit& set = (*list)[i];
      if (set.info.marks[side ? kMarkPass1Done : kMarkPass0Done] != 0) continue;
      if (best == nullptr || set.collected.Count() < best->collected.Count()) best = &set;
    }
  }
  return best;
}

void CountryProcessor::SearchLocalityKeys() {
  m_bSearchMarked = 1;
  const bool mode2 = m_eProcessMode == kProcessFastCompletion;
  const bool wide = StrictnessOf(m_pProcessParameters) == kOptimizationLevelWide;
  // The side sets, their scopes the distinct second ids of their entries.
  BuildSideSets();
  // A locality input: its candidates come straight from the sets.
  if ((m_ui32TermSummary & 0x611f) == 0 && m_eCountry != Country::kIRL &&
      BuildLocalityCandidates()) {
    return;
  }
  const auto stopped = [this] { return m_bStopSearch != 0; };
  const auto finished = [this] { return m_bStopSearch != 0 || IsSearchFinished(); };
  // Scope passes, side 1 then side 0.
  while (ScopeIdSet* set = NextScopeSet(true)) PassScopeIdSet(*set, true, true);
  ExpandReferenceGroups(300, false, false);
  if (m_bWildcardSearch != 0 && HasConfidentCandidate(0)) return;
  if (stopped()) return;
  if (!mode2 && HasConfidentCandidate(0)) return;
  while (ScopeIdSet* set = NextScopeSet(false)) PassScopeIdSet(*set, false, true);
  ExpandReferenceGroups(300, false, false);
  if (stopped() || (!mode2 && HasConfidentCandidate(0))) return;
  // The side sets one by one, side 1.
  while (WordHit* set = NextUnreadSet(true)) {
    FilterSideSet(*set);
    PassCandidateSet(*set, true, false);
    ExpandReferenceGroups(500, false, false);
    if (finished()) return;
  }
  // Broad expansion and the level pass (never in Hong Kong).
  ExpandReferenceGroups(1250, false, false);
  if (m_eCountry != Country::kHKG && (m_ui16SearchKinds & 0x4) == 0) RunLocalityLevelPass(!wide);
  if (stopped()) return;
  const std::uint64_t column = m_ui64EffortRow < 6 ? m_ui64EffortRow : 5;
  const std::uint64_t half = kSearchLimitTable[0][column] / 2;
  if (m_ui32SearchEffort > half) {
    RunLocalityLevelPass(!wide);
    return;
  }
  // The side sets on side 0: the smaller the set, the more it may read.
  while (m_bSearchComplete == 0) {
    WordHit* set = NextUnreadSet(false);
    if (set == nullptr) break;
    PassCandidateSet(*set, false, false);
    const std::uint64_t scopes = set->collected.Count();
    if (m_eCountry == Country::kGBR || mode2 || scopes < 10) {
      ExpandReferenceGroups(750, false, false);
    } else if (scopes < 25) {
      ExpandReferenceGroups(400, false, false);
    }
    if (finished()) return;
  }
  // Final passes while nothing is confirmed.
  if (!HasNoConfirmedCandidate(false)) return;
  if (!wide && HasConfidentCandidate(150000)) return;
  const bool london = m_eCountry == Country::kGBR && m_candidateSets.FirstWordHits().Count() != 0 &&
                      m_candidateSets.FirstWordHits()[0].info.keyText.EqualsAscii("LONDON");
  if (london) {
    ExpandReferenceGroups(10000, false, false);
    return;
  }
  ExpandReferenceGroups(2000, false, false);
  RunLocalityLevelPass(!wide);
  if (stopped()) return;
  if (!wide && HasConfidentCandidate(150000)) return;
  ExpandReferenceGroups(5000, false, false);
}

}  // namespace QV
