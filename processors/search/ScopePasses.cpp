// The scope passes of the search over one ScopeIdSet: each scope id not yet
// searched on the pass's side becomes a scope key ("<id>_") under which the
// search words' groups are added to the group store; and the pair read,
// which matches the set's entries lying in one scope and reads that scope's
// street group when one of them stands.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {

bool FindIdFrom(const ZBRL::GrowableBuffer<std::uint32_t>& list, std::uint64_t start,
                std::uint32_t id, std::uint64_t& at) {
  for (std::uint64_t i = start; i < list.Count(); ++i) {
    if (list[i] == id) {
      at = i;
      return true;
    }
  }
  return false;
}

std::uint64_t CountryProcessor::GroupCounter() const {
  return m_pGroupStore->FirstList().Count() + m_pGroupStore->SecondList().Count();
}

void CountryProcessor::PassScopeIdSet(ScopeIdSet& set, bool side, bool japaneseFirst) {
  ScopeSetView view;
  view.entryIds = set.entryIds.Items();
  view.secondIds = set.secondIds.Items();
  view.entries = set.EntryCount();
  view.scopeIds = set.scopeIds.Items();
  view.scopes = set.scopeIds.Count();
  view.candidates = &set.candidates;
  view.passed = &set.passed[side ? 1 : 0];
  view.kind = set.kind;
  // The set's key is the current key while its scopes are searched.
  if (*view.passed == 0) m_usCurrentGroupKey.AssignOrClear(set.keyText);
  PassScopes(view, side, japaneseFirst);
}

void CountryProcessor::PassCandidateSet(WordHit& set, bool side, bool japaneseFirst) {
  ScopeSetView view;
  view.entryIds = set.ids.Data();
  view.secondIds = set.subIds.Data();
  view.bigEndian = true;
  view.entries = set.ids.Count() < set.subIds.Count() ? set.ids.Count() : set.subIds.Count();
  view.scopeIds = set.collected.Items();
  view.scopes = set.collected.Count();
  view.candidates = &set.info.candidates;
  view.passed = &set.info.marks[side ? kMarkPass1Done : kMarkPass0Done];
  if (*view.passed == 0) m_usCurrentGroupKey.AssignOrClear(set.info.keyText);
  PassScopes(view, side, japaneseFirst);
}

void CountryProcessor::PassScopes(const ScopeSetView& set, bool side, bool japaneseFirst) {
  if (*set.passed != 0) return;
  *set.passed = 1;
  ReferenceIdGroups& store = *m_pGroupStore;
  if (set.kind == 1 && store.m_ui64SecondListWeight > 2) store.m_ui64SecondListWeight = 2;
  std::uint64_t c0 = GroupCounter();
  m_usedTokenMask.Assign(*set.candidates);
  const auto scopeCount = static_cast<std::uint32_t>(set.scopes);
  if (m_eCountry == Country::kJPN && japaneseFirst && set.entries >= 1 && set.entries <= 50) {
    bool taken = false;
    for (std::uint64_t p = 0; p < set.entries; ++p) {
      AddMarkedLocalityScope(set.EntryId(p), scopeCount, side);
      if (GroupCounter() > c0 && HasConfidentCandidate(0)) {
        MarkScopeIdUsed(set.SecondId(p), side, false);
        taken = true;
        c0 = GroupCounter();
      }
    }
    if (taken) return;
  }
  for (std::uint64_t i = 0; i < set.scopes; ++i) {
    AddScopeIdGroups(set.scopeIds[i], scopeCount, side);
  }
}

bool CountryProcessor::AddScopeIdGroups(std::uint32_t scopeId, std::uint32_t scopeCount, bool side) {
  if (MarkScopeIdUsed(scopeId, side, false)) return false;  // searched before on this side
  m_ui32CurrentScopeId = scopeId;
  UniString key = UniString::ConstructFromNumber(m_pAllocator, scopeId);
  key.AppendAscii("_");
  if (side) AddPostBoxGroup(key, scopeId, scopeCount, 2);
  if (!IsDeliveryServiceOnly()) AddScopeGroupsOnce(key, scopeId, scopeCount, 2, side);
  return true;
}

bool CountryProcessor::ReadScopePairs(ScopeIdSet& set, std::uint32_t scopeId, std::uint64_t index) {
  ScopeSetView view;
  view.entryIds = set.entryIds.Items();
  view.secondIds = set.secondIds.Items();
  view.entries = set.EntryCount();
  return ReadPairs(view, scopeId, index, [&](std::uint64_t n) { CompleteScopeMatch(set, n); });
}

void CountryProcessor::ReadSetPairs(std::int32_t scopeId, std::uint64_t index) {
  ReferenceIdGroups& store = *m_pGroupStore;
  if (index >= store.SecondList().Count()) return;
  const ReferenceWordEntry& group = store.SecondList()[index];
  for (CandidateSetList* list : {&m_candidateSets.PostalFirstSets(), &m_candidateSets.FirstSecondSets(),
                                 &m_candidateSets.PostalSecondSets()}) {
    for (std::uint64_t s = 0; s < list->Count(); ++s) {
      CandidateSet& set = (*list)[s];
      ScopeSetView view;
      view.entryIds = set.ids.Items();
      view.secondIds = set.subIds.Items();
      view.entries = set.ids.Count() < set.subIds.Count() ? set.ids.Count() : set.subIds.Count();
      ReadPairs(view, static_cast<std::uint32_t>(scopeId), index,
                [&](std::uint64_t n) { CompleteSetMatch(set, n); });
      if (group.used != 0 || m_bStopSearch != 0) return;
    }
  }
}

template <typename Complete>
bool CountryProcessor::ReadPairs(const ScopeSetView& set, std::uint32_t scopeId, std::uint64_t index,
                                 Complete complete) {
  ReferenceIdGroups& store = *m_pGroupStore;
  if (index >= store.SecondList().Count()) return false;
  m_bReadAccepted = 0;
  m_bLocalityComplete = 0;
  std::int32_t threshold =
      m_matchState.m_emPostalCode.m_i32Kind != 0 && HasConfidentCandidate(0) ? 710000 : 610000;
  if (m_bStrictReads != 0) threshold = 999000;
  const std::uint64_t n = set.entries;
  const auto readGroup = [&] {
    m_ui32CurrentScopeId = scopeId;
    ReferenceWordEntry& group = store.SecondList()[index];
    if (group.used != 0) return;
    group.used = 1;
    SelectCurrentGroup(2, index);
    ReadCurrentGroup(false);
  };
  // 1: stop reading (answer true); 0: the position is done.
  const auto stopTest = [&]() -> bool {
    if (m_bStopSearch != 0 || IsSearchFinished() || IsSearchBudgetSpent()) return true;
    if (m_bLocalityComplete != 0) {
      if (m_bExpandingViaSets == 0) m_bSearchComplete = 1;
      return true;
    }
    return false;
  };
  bool done = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (set.secondIds[i] != scopeId) continue;
    const std::uint32_t d = set.entryIds[i];
    if (i > 0 && set.entryIds[i - 1] == d) {
      done = true;
      continue;
    }
    if (m_candidateSets.MarkSeenInSet1(d) == 0) {
      ClearReferenceIdLists();
      readGroup();
      if (stopTest()) return true;
      done = true;
      continue;
    }
    if (!MatchSearchTerms(d, false) && i > 0) {
      done = true;
      continue;
    }
    const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
    const bool strong = locality != nullptr && locality->m_i32Score > 799999;
    if (!RestartCandidateMatching(n, threshold) && (strong || IsMatchWorthKeeping())) {
      readGroup();
      ClearReferenceIdLists();
      complete(n);
      if (stopTest()) return true;
    }
    done = true;
  }
  return done;
}

ScopeSetView CountryProcessor::EntryView(const ScopeIdSet& set) {
  ScopeSetView view;
  view.entryIds = set.entryIds.Items();
  view.secondIds = set.secondIds.Items();
  view.entries = set.EntryCount();
  view.candidates = &set.candidates;
  return view;
}

// A side set's entries are its (id, sub-id) pairs, stored big-endian.
ScopeSetView CountryProcessor::EntryView(const WordHit& set) {
  ScopeSetView view;
  view.entryIds = set.ids.Data();
  view.secondIds = set.subIds.Data();
  view.bigEndian = true;
  view.entries = set.PairCount();
  view.candidates = &set.info.candidates;
  return view;
}

void CountryProcessor::ReadScopeIdSet(ScopeIdSet& set, std::uint8_t& touched, bool reduced) {
  const ZBRL::GrowableBuffer<std::uint32_t>* admitted =
      set.pairFilter != 0 ? &set.admittedSecondIds : nullptr;
  ReadSetEntries(EntryView(set), set.forced != 0, admitted, touched, reduced,
                 [&](std::uint64_t n) { CompleteScopeMatch(set, n); });
}

// A side set is never forced and has no pair filter.
void CountryProcessor::ReadCandidateSet(WordHit& set, std::uint8_t& touched, bool reduced) {
  ReadSetEntries(EntryView(set), false, nullptr, touched, reduced, [&](std::uint64_t n) {
    CompleteKeptMatch(false, set.Size(), n);
  });
}

template <typename Complete>
void CountryProcessor::ReadSetEntries(const ScopeSetView& set, bool forced,
                                      const ZBRL::GrowableBuffer<std::uint32_t>* admitted,
                                      std::uint8_t& touched, bool reduced, Complete complete) {
  if (m_bScopeReadDone != 0) return;
  m_bReadAccepted = 0;
  m_bLocalityComplete = 0;
  const std::uint64_t n = set.entries;
  if (n == 0) return;
  const std::uint64_t column = m_ui64EffortRow < 6 ? m_ui64EffortRow : 5;
  std::uint64_t limit = kSearchLimitTable[1][column];
  if (m_bStrictReads != 0) {
    limit /= 20;
  } else if (reduced && m_ui16SearchKinds != 0) {
    const std::uint64_t e = m_tlPostalKeys.Count() != 0 ? limit / 8 : limit / 4;
    limit = !HasConfidentCandidate(0) && !IsOutcomeAllowed() ? 3 * e / 4 : e / 2;
  }
  if (!forced && n > limit) return;
  touched = 1;
  std::int32_t threshold;
  if (m_eProcessMode == kProcessFastCompletion) {
    threshold = (m_ui32TermSummary & 0x20) != 0 ? 650000 : 350000;
  } else {
    threshold =
        m_matchState.m_emPostalCode.m_i32Kind != 0 && HasConfidentCandidate(0) ? 710000 : 610000;
  }
  if (m_bStrictReads != 0) threshold = 999000;
  const bool eastAsian = m_eCountry == Country::kJPN || m_eCountry == Country::kCHN;
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint32_t d = set.EntryId(i);
    if (i > 0 && set.EntryId(i - 1) == d) continue;
    m_bLocalityComplete = 0;
    std::uint64_t at = 0;
    if (admitted != nullptr && !FindIdFrom(*admitted, 0, set.SecondId(i), at)) continue;
    if (m_candidateSets.MarkSeenInSet1(d) != 0) {
      if (!MatchSearchTerms(d, false) && i > 0) continue;
      if (RestartCandidateMatching(n, threshold)) continue;
    } else if (m_i32CurrentLocalityIndex != -1 &&
               static_cast<std::uint32_t>(m_i32CurrentLocalityIndex) != d) {
      continue;
    }
    m_ui32CurrentScopeId = set.SecondId(i);
    ClearReferenceIdLists();
    // The entry is an area, read without a record: a postal code that no
    // input code stands behind is the code of a record matched before it,
    // not this area's (the area's own is completed once the run is ranked).
    // So is an input code matched under a postal entry that does not list
    // this area: a commune reached by its name alone must not be credited
    // with the code of the communes read before it.
    const ElementMatch& postal = m_matchState.m_emPostalCode;
    if (postal.m_i32Kind == 0 ||
        (postal.m_i32Index >= 0 &&
         !IsAreaOfPostalCode(static_cast<std::uint32_t>(postal.m_i32Index), d))) {
      m_matchState.m_emPostalCode.Reset(false);
    }
    complete(n);
    MarkAreaTermLevels();
    if (m_bStopSearch != 0 || IsSearchFinished() || IsSearchBudgetSpent()) return;
    if (m_bLocalityComplete != 0 && (!eastAsian || i > 100)) return;
  }
}

// The locality and province matches of the levels the input's area terms
// name (1 to 3, within the state's levels) count as matched when unset.
void CountryProcessor::MarkAreaTermLevels() {
  for (const std::int64_t row : {std::int64_t{kTermLocality}, std::int64_t{kTermProvince}}) {
    for (std::uint64_t t = 0; t < m_inputTermRows[row].Count(); ++t) {
      const std::int64_t k = m_inputTermRows[row][t].m_i64Level;
      if (k < 1 || k > 3 || static_cast<std::uint64_t>(k) > m_matchState.m_rows.Count()) continue;
      // Level k is the state's row k - 1.
      ElementMatch& m = m_matchState.m_rows[static_cast<std::uint64_t>(k - 1)].m_aMatches[row];
      if (m.m_i32Kind == 0) m.m_i32Kind = 1;
    }
  }
}

bool CountryProcessor::HasUsableScopeSet() const {
  return FirstOrLastScopeSetHolds(m_scopeSets);
}

bool CountryProcessor::FirstOrLastScopeSetHolds(const OwnedPointerList<ScopeIdSet>& list) {
  const std::uint64_t n = list.Count();
  return n != 0 && (list[0].EntryCount() != 0 || list[n - 1].EntryCount() != 0);
}

std::uint64_t CountryProcessor::CountScopeIdOccurrences(std::uint32_t scopeId) const {
  std::uint64_t n = 0;
  for (const OwnedPointerList<ScopeIdSet>* list : {&m_scopeSets, &m_secondScopeSets, &m_thirdScopeSets}) {
    for (std::uint64_t s = 0; s < list->Count(); ++s) {
      const ScopeIdSet& set = (*list)[s];
      for (std::uint64_t i = 0; i < set.EntryCount(); ++i) n += set.secondIds[i] == scopeId ? 1 : 0;
    }
  }
  return n;
}

}  // namespace QV
