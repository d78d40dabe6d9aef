// The locality-level pass of the search: the entries the locality keys found
// directly are read and matched, set by set, from the fixed scope set over
// the three scope lists to the two side lists, and the pass ends as soon as
// a step leaves a good enough candidate. In China a pass restricted to
// listed reference ids goes on regardless.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {

void CountryProcessor::RunLocalityLevelPass(bool notWide) {
  m_bLevelPassDone = 1;
  std::uint8_t found = 0;
  ReadScopeIdSet(m_fixedScopeSetA, found, false);
  // Outside China, or without listed reference ids, a good candidate ends
  // the pass.
  const bool mayEnd = m_candidateSets.FilterIds().Count() == 0 || m_eCountry != Country::kCHN;
  const bool noListedIds = m_candidateSets.FilterIds().Count() == 0;
  const std::uint32_t mode = m_ui32ReferenceFlagWord;
  const bool modeWithoutBit0 = mode != 0 && (mode & 0x1u) == 0;
  if (m_fixedScopeSetA.EntryCount() != 0 && (HasConfidentCandidate(0) || modeWithoutBit0) &&
      mayEnd) {
    return;
  }
  if (!(m_eProcessMode == kProcessFastCompletion && IsOutcomeAllowed())) {
    if (FirstOrLastScopeSetHolds(m_scopeSets) && modeWithoutBit0 && noListedIds) return;
    const bool confirmedBefore = !HasNoConfirmedCandidate(false);
    for (std::uint64_t s = 0; s < m_scopeSets.Count(); ++s) {
      const bool confident = HasConfidentCandidate(0);
      std::uint8_t touched = 0;
      ReadScopeIdSet(m_scopeSets[s], touched, confident);
    }
    if (confirmedBefore && HasConfidentCandidate(0) && mayEnd) return;
  }
  // The lower levels' scope lists; Japan reads only the small sets and,
  // while the fixed set is empty, those not of kind 2.
  const bool japan = m_eCountry == Country::kJPN;
  for (OwnedPointerList<ScopeIdSet>* list : {&m_secondScopeSets, &m_thirdScopeSets}) {
    for (std::uint64_t s = 0; s < list->Count(); ++s) {
      ScopeIdSet& set = (*list)[s];
      if (japan && !(set.EntryCount() < 301 ||
                     (set.kind != 2 && m_fixedScopeSetA.EntryCount() == 0))) {
        continue;
      }
      std::uint8_t touched = 0;
      ReadScopeIdSet(set, touched, false);
      if (m_bStopSearch != 0) return;
    }
  }
  if (HasUsableSet() && ((mode & 0x1u) != 0 || HasConfidentCandidate(0))) {
    if (mayEnd) return;
  } else if (japan && m_secondScopeSets.Count() != 0 && m_secondScopeSets[0].EntryCount() != 0) {
    return;
  }
  // The side lists, read under the pass's limit, and once more without it
  // when nothing was read and no candidate is exact.
  const auto readSideLists = [this](bool reduced, std::uint8_t& touched) {
    for (WordHitList* list :
         {&m_candidateSets.FirstWordHits(), &m_candidateSets.SecondWordHits()}) {
      for (std::uint64_t i = 0; i < list->Count(); ++i) {
        if (m_bStopSearch != 0) return;
        ReadCandidateSet((*list)[i], touched, reduced);
      }
    }
  };
  std::uint8_t touched = 0;
  readSideLists(notWide, touched);
  if (touched == 0 && m_bStopSearch == 0 && m_i32BestScore <= 999999 && mayEnd) {
    readSideLists(false, touched);
  }
}

}  // namespace QV
