// The locality-key search: the hits of the level-1 locality keys (side A,
// restricted by the province keys) and of the lower-level keys (side B)
// become sets whose scopes are searched for the street words in a fixed
// order of passes and growing record limits: the scope sets on side 1 and
// side 0, the side sets one by one, then broad expansions while no
// candidate is good enough.

#include "processors/base/CountryProcessor.h"
#include "processors/results/ResultSettingCodes.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The largest level-1 locality score over the candidates (0 without one).
std::int32_t BestLocalityScore(const RecordArray<MatchState>& states) {
  std::int32_t best = 0;
  for (std::uint64_t i = 0; i < states.Count(); ++i) {
    const ElementMatch* m = states[i].MatchAt(0, kTermLocality);
    if (m != nullptr && m->m_i32Score > best) best = m->m_i32Score;
  }
  return best;
}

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
  const std::int32_t country = m_eCountry;
  const bool referenceOption = (m_ui16ReferenceOptions & 0x1) != 0;
  const auto rowCount = [this](int row) { return m_inputTermRows[row].Count(); };
  const auto stopped = [this] { return m_bStopSearch != 0; };
  const auto finished = [this] { return m_bStopSearch != 0 || IsSearchFinished(); };
  const auto levelPass = [&] { RunLocalityLevelPass(!wide); };
  const std::uint64_t column = m_ui64EffortRow < 6 ? m_ui64EffortRow : 5;
  const std::uint64_t half = kSearchLimitTable[0][column] / 2;
  const auto firstMatch = [this](std::int64_t kind) -> const ElementMatch* {
    return m_matchStates.Count() != 0 ? m_matchStates[0].MatchAt(0, kind) : nullptr;
  };
  const auto firstBuildingQuality = [&] {
    const ElementMatch* m = firstMatch(kTermBuilding);
    return m != nullptr ? m->m_i32Quality : 0;
  };
  // 2. The side sets, their scopes the distinct second ids of their entries.
  BuildSideSets();
  // 3. A locality input: its candidates come straight from the sets.
  if ((m_bSingleLineInput != 0 || ((m_ui32TermSummary & 0x611f) == 0 && country != Country::kIRL)) &&
      BuildLocalityCandidates()) {
    return;
  }
  // 4.
  if (HasFinalLocalityCandidate(false) && !MayMergeFurther()) return;
  // 5. The scopes found for the whole address.
  if (m_bFixedScopeSetBInUse != 0) {
    PassScopeIdSet(m_fixedScopeSetB, true, true);
    ExpandReferenceGroups(50, false, false);
    if (stopped()) return;
    PassScopeIdSet(m_fixedScopeSetB, false, true);
    ExpandReferenceGroups(75, false, false);
    if (stopped()) return;
    if (country != Country::kCZE && country != Country::kFRA && m_i32BestScore == 1000000 &&
        !HasNoPositiveCandidate() && !MayMergeFurther()) {
      return;
    }
    if (m_fixedScopeSetB.EntryCount() < 300) {
      ReadScopeIdSetDirect(m_fixedScopeSetB, BestLocalityScore(m_matchStates));
      return;
    }
  }
  // 6. Brazil: locality keys too unspecific to search.
  if (country == Country::kBRA && !HasUsableSet()) {
    const WordHitList& sideA = m_candidateSets.FirstWordHits();
    if (sideA.Count() != 0) {
      std::uint64_t entries = UINT64_MAX, scopes = UINT64_MAX;
      for (std::uint64_t i = 0; i < sideA.Count(); ++i) {
        if (sideA[i].PairCount() < entries) entries = sideA[i].PairCount();
        if (sideA[i].collected.Count() < scopes) scopes = sideA[i].collected.Count();
      }
      if (entries > 1000 && scopes > 50) return;
    }
  }
  // 7. Scope pass on side 1; with many street groups the store may join
  // the groups of different tokens (the Emirates' buildings, Japan's
  // several street terms) into one, which is read at once.
  const auto manyStreetGroups = [&] {
    return !mode2 && m_pGroupStore->SecondList().Count() > 5 && rowCount(kTermStreet) != 0;
  };
  const auto readJointGroup = [this](std::uint32_t flag) {
    if (m_pGroupStore->CombineGroups(2, flag)) ReadCurrentGroup(true);
  };
  while (ScopeIdSet* set = NextScopeSet(true)) PassScopeIdSet(*set, true, true);
  if (manyStreetGroups()) {
    if (country == Country::kARE && rowCount(kTermBuilding) != 0) {
      readJointGroup(2);
    } else if (country == Country::kJPN && rowCount(kTermStreet) > 1) {
      readJointGroup(0);
    }
  }
  // 8.
  ExpandReferenceGroups(300, false, false);
  if (m_bWildcardSearch != 0 && HasConfidentCandidate(0)) return;
  if (stopped()) return;
  // 9. A confident candidate of an input with a building or a matched
  // street-side term ends the search; a store with synonym keys retries.
  if (!mode2) {
    bool matchedTerm = firstBuildingQuality() != 7;
    for (const std::int64_t kind : {kTermOrganization, kTermDeliveryService, kTermStreet}) {
      const ElementMatch* m = firstMatch(kind);
      matchedTerm = matchedTerm || (m != nullptr && m->m_pInputTerm != nullptr);
    }
    if (matchedTerm && country != Country::kTWN && country != Country::kIRL && referenceOption &&
        HasConfidentCandidate(0)) {
      return;
    }
  }
  if (m_bRetryStore != 0 && firstBuildingQuality() == 7) {
    m_bRetryStore = 0;
    if (PrepareStoreRetry()) ExpandReferenceGroups(500, false, false);
  }
  // 10.
  if (country == Country::kARE && mode2 && rowCount(kTermBuilding) != 0 &&
      rowCount(kTermStreet) != 0) {
    ExpandReferenceGroups(1250, false, false);
  }
  // 11. Scope pass on side 0.
  while (ScopeIdSet* set = NextScopeSet(false)) PassScopeIdSet(*set, false, true);
  ExpandReferenceGroups(300, false, false);
  if (stopped()) return;
  if (!mode2 && country != Country::kIRL && country != Country::kTWN && referenceOption &&
      HasConfidentCandidate(0)) {
    return;
  }
  // 12. The side sets one by one, side 1.
  while (WordHit* set = NextUnreadSet(true)) {
    FilterSideSet(*set);
    PassCandidateSet(*set, true, false);
    if (manyStreetGroups()) {
      if (rowCount(kTermBuilding) != 0) readJointGroup(2);
      if (country == Country::kJPN && rowCount(kTermStreet) > 1) {
        readJointGroup(0);
        if (finished()) return;
      }
    }
    ExpandReferenceGroups(500, false, false);
    if (finished()) return;
  }
  // 13. Broad expansion and the level pass.
  const bool postalKeys = (m_ui16SearchKinds & 0x4) != 0;
  if (country == Country::kARE) {
    if (!postalKeys && m_bLevelPassDone == 0) levelPass();
    ExpandReferenceGroups(1250, false, false);
  } else {
    ExpandReferenceGroups(1250, false, false);
    if (country == Country::kIRL) {
      if (m_bLevelPassDone == 0) levelPass();
    } else if (country != Country::kHKG && !postalKeys && m_bLevelPassDone == 0) {
      levelPass();
    }
  }
  if (country == Country::kJPN || country == Country::kTWN) {
    std::int32_t t = BestLocalityScore(m_matchStates);
    if (t < 900000) t = 900000;
    for (std::uint64_t s = 0; s < m_scopeSets.Count(); ++s) {
      if (m_scopeSets[s].EntryCount() < 300) ReadScopeIdSetDirect(m_scopeSets[s], t);
    }
  }
  if (stopped()) return;
  // 14-16. Completion lookups, the numbered scopes, or the level pass once
  // half the budget is spent.
  bool sidePass = true;
  if (mode2) {
    if (HasConfidentCandidate(50000) && !HasNoConfirmedCandidate(true) &&
        m_ui32SearchEffort > 999) {
      return;
    }
    RequestCompletions(0);
    if (m_bRetryStore != 0) {
      if (m_bSearchComplete != 0) {
        ExpandReferenceGroups(500, false, false);
      } else if (m_bLevelPassDone != 0 || m_ui32SearchEffort <= half) {
        sidePass = false;  // straight on to the side-0 pass
      } else {
        levelPass();
        return;
      }
    }
  } else {
    // The numbered scopes of the city states, with the street-side tokens.
    const NumberedScopeOutcome numbered = SearchNumberedScopes(m_tlSearchTokens);
    if (numbered.longTokenAfterHit) m_bSearchComplete = 1;
    if (numbered.strongAfterSearch) m_bStopSearch = 1;
    if (m_i32BestScore > 999998 && !IsResultOpen() && HasConfidentCandidate(0)) {
      const MatchState* first = m_matchStates.Count() != 0 ? &m_matchStates[0] : nullptr;
      const ElementMatch* second =
          first != nullptr && first->m_rows.Count() > 1 ? first->MatchAt(1, kTermLocality) : nullptr;
      const bool irishLocality =
          country == Country::kIRL && m_bLocalityComplete != 0 && first != nullptr &&
          first->m_i32Score > 0 && m_savedReferences.Count() != 0 &&
          m_savedReferences[0].m_i32Value == 0 &&
          (second == nullptr || second->m_usText.IsEmpty());
      if (!irishLocality) {
        levelPass();
        return;
      }
      while (WordHit* set = NextUnreadSet(false)) {
        PassCandidateSet(*set, false, false);
        if (set->collected.Count() < 5) ExpandReferenceGroups(400, false, false);
        if (stopped() || m_bSearchComplete != 0 || finished()) return;
      }
      return;
    }
  }
  if (sidePass && m_bLevelPassDone == 0 && m_ui32SearchEffort > half) {
    levelPass();
    return;
  }
  // 17. The side sets on side 0: the smaller the set, the more it may read.
  while (m_bSearchComplete == 0) {
    WordHit* set = NextUnreadSet(false);
    if (set == nullptr) break;
    PassCandidateSet(*set, false, false);
    const std::uint64_t scopes = set->collected.Count();
    if (country == Country::kGBR || mode2 || scopes < 10) {
      ExpandReferenceGroups(750, false, false);
    } else if (scopes < 25) {
      ExpandReferenceGroups(400, false, false);
    }
    if (finished()) return;
  }
  // 18. Final passes while nothing is confirmed.
  const bool london = country == Country::kGBR && m_candidateSets.FirstWordHits().Count() != 0 &&
                      m_candidateSets.FirstWordHits()[0].info.keyText.EqualsAscii("LONDON");
  enum class Next { kBroad, kConfidence, kRetry };
  Next next = Next::kConfidence;
  if (HasNoConfirmedCandidate(false)) {
    if (EstimateStreetGroupLoad(2000) < SideSetWeightTotal() && !IsOutcomeAllowed()) {
      if (country != Country::kJPN) {
        for (std::uint64_t s = 0; s < m_scopeSets.Count(); ++s) {
          if (m_scopeSets[s].EntryCount() > 300) continue;
          std::uint8_t touched = 0;
          ReadScopeIdSet(m_scopeSets[s], touched, false);
          if (stopped()) return;
        }
      }
      if (HasConfidentCandidate(0)) return;
    } else {
      levelPass();
      if (HasConfidentCandidate(0)) {
        if (!wide) return;
        next = stopped() ? Next::kRetry : Next::kBroad;
      }
    }
  }
  if (next == Next::kConfidence) {
    next = stopped() || (!wide && HasConfidentCandidate(150000)) ? Next::kRetry : Next::kBroad;
  }
  if (next == Next::kBroad) {
    if (london) {
      ExpandReferenceGroups(10000, false, false);
      return;
    }
    ExpandReferenceGroups(2000, false, false);
    if (m_bLevelPassDone == 0) levelPass();
    if (stopped()) return;
    if (!wide && HasConfidentCandidate(150000)) return;
    ExpandReferenceGroups(5000, false, false);
    return;
  }
  // The synonym keys' retry for a house number found without its street.
  if (m_bRetryStore == 0 || m_matchStates.Count() == 0 ||
      m_matchStates[0].m_aResults[0].m_i32Kind != 3) {
    return;
  }
  m_bRetryStore = 0;
  if (PrepareStoreRetry()) ExpandReferenceGroups(london ? 10000 : 2000, false, false);
}

}  // namespace QV
