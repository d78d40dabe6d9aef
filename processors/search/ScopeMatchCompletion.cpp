// What a kept match of a scope set's entry becomes: a candidate state of the
// ranking (the conflict step scores the working state and ranks it), the
// final candidate of a single-locality result, or a kept match that only
// goes through the conflict step; and the direct reads of a set, which
// match every entry and keep each as a candidate.
//
// A candidate is recorded by the conflict step: it settles the working
// state's element matches, computes its total and hands it to the ranking,
// which keeps it beside, instead of or not at all among the saved states.

#include "processors/base/CountryProcessor.h"

#include "processors/candidates/PlaceOnlyCandidates.h"
#include "processors/search/CandidateSetStore.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

std::int32_t LocalityScore(const MatchState& state, std::uint64_t row) {
  const ElementMatch* m = state.MatchAt(row, kTermLocality);
  return m != nullptr ? m->m_i32Score : 0;
}

std::int32_t LocalityQuality(const MatchState& state, std::uint64_t row) {
  const ElementMatch* m = state.MatchAt(row, kTermLocality);
  return m != nullptr ? m->m_i32Quality : 0;
}

// Whether the matched postal code and the level-1 locality belong together
// in the candidate-set store.
bool IsPostalCodeOfLocality(const MatchState& state, const CandidateSetStore& sets) {
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  const std::int32_t postal = state.m_emPostalCode.m_i32Index;
  if (locality == nullptr || locality->m_i32Index < 0 || postal < 0) return false;
  return sets.IsLinkedToPostalCode(static_cast<std::uint32_t>(postal),
                                   static_cast<std::uint32_t>(locality->m_i32Index));
}

}  // namespace

void CountryProcessor::TakeCandidateTermFlags() {
  const std::uint64_t c = m_matchState.m_stCurrentCandidate;
  if (c < kCandidateTableSize) {
    m_matchState.m_i32OutcomeFlags |= static_cast<std::int32_t>(m_aCandidateTable[c].m_ui32Flags);
  }
}

void CountryProcessor::AddCurrentCandidate() {
  TakeCandidateTermFlags();
  DropConflictingElementMatches();
}

// The final candidate of a single-locality result is recorded the same way;
// the caller ends the search after it.
void CountryProcessor::AddFinalCandidate() { AddCurrentCandidate(); }

bool CountryProcessor::IsLocalityNotOutranked() const {
  const std::int32_t q = LocalityQuality(m_matchState, 0);
  if (q == 13 || q <= 9) return true;
  const std::uint64_t n = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  for (std::uint64_t i = 0; i < n; ++i) {
    if (m_matchStates[i].m_i32Score > 0 && LocalityQuality(m_matchStates[i], 0) == 13) return false;
  }
  return true;
}

// A match is new unless a saved state above 649,999 already holds the same
// locality (level 1) and postal reference.
bool CountryProcessor::IsMatchNew() const {
  if ((m_ui32TermSummary & kStreetSideTerms) == 0 || m_matchState.m_i32OutcomeFlags == 0) return true;
  const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
  if (locality == nullptr) return true;
  const std::uint64_t n = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    const ElementMatch* other = s.MatchAt(0, kTermLocality);
    if (s.m_i32Score > 649999 && other != nullptr && other->m_i32Index == locality->m_i32Index &&
        s.m_emPostalCode.m_i32Index == m_matchState.m_emPostalCode.m_i32Index) {
      return false;
    }
  }
  return true;
}

void CountryProcessor::CompleteScopeMatch(ScopeIdSet& set, std::uint64_t idCount) {
  CompleteKeptMatch(set.forced != 0, DistinctSecondIds(set), idCount);
}

// A candidate set is never forced; its distinct second ids are its size.
void CountryProcessor::CompleteSetMatch(CandidateSet& set, std::uint64_t idCount) {
  CompleteKeptMatch(false, set.Size(), idCount);
}

std::uint64_t CountryProcessor::DistinctSecondIds(const ScopeIdSet& set) {
  std::uint64_t distinct = 0;
  for (std::uint64_t i = 0; i < set.secondIds.Count(); ++i) {
    bool seen = false;
    for (std::uint64_t j = 0; j < i && !seen; ++j) seen = set.secondIds[j] == set.secondIds[i];
    if (!seen && ++distinct > 1) return distinct;  // only "one or more" matters
  }
  return distinct;
}

// The entry just read keeps the locality and province it matched: the
// reset before a candidate is recorded clears the street-side matches and
// the results only (resetting the area matches too recorded the read
// locality as an empty state, so a commune under an unknown street was
// never verified).
void CountryProcessor::CompleteKeptMatch(bool forced, std::uint64_t secondIds, std::uint64_t n) {
  if (m_bScopeReadDone != 0) return;
  MatchState& s = m_matchState;
  if (m_ui16SearchKinds == 0) {
    ResetCandidateMatches(true);
    TakeCandidateTermFlags();
    DropConflictingElementMatches();
    return;
  }
  if (IsOutcomeAllowed()) {
    ResetCandidateMatches(true);
    AddCurrentCandidate();
    if (m_stSavedStatesInUse == 1 && n == 1 && m_matchStates.Count() != 0 &&
        m_matchStates[0].m_emPostalCode.m_i32Quality == 13 && MainSetCount() == 1) {
      ReadMainSetEntries(0, false);
    }
    return;
  }
  if (LocalityScore(s, 0) <= 799999 && !IsMatchWorthKeeping()) return;
  const std::uint64_t column = m_ui64EffortRow < 6 ? m_ui64EffortRow : 5;
  bool guarded = !forced && (m_ui32TermSummary & 0x20) != 0 && s.m_emPostalCode.m_i32Score > 349999 &&
                 n > kSearchLimitTable[1][column] / 20 &&
                 (s.m_emPostalCode.m_i32Index == -1 ||
                  !IsIdListed(static_cast<std::uint32_t>(s.m_emPostalCode.m_i32Index)) ||
                  !IsPostalCodeOfLocality(s, m_candidateSets));
  if (m_eCountry == Country::kJPN && s.m_rows.Count() > 2 && LocalityQuality(s, 0) == 13 &&
      LocalityQuality(s, 1) == 13 && LocalityQuality(s, 2) == 13) {
    guarded = false;
  }
  if (!guarded && IsLocalityNotOutranked() && IsMatchNew()) {
    ResetCandidateMatches(true);
    const bool postal = s.m_emPostalCode.m_i32Index != -1;
    const bool flagged = (m_ui32CandidateFlagWord & 0x1) != 0;
    bool keep = false;
    if (!postal) {
      AddCurrentCandidate();
    } else if (flagged) {
      TakeCandidateTermFlags();
      if (forced) {
        keep = true;
      } else {
        AddCurrentCandidate();
      }
    } else if (forced) {
      if ((m_ui32TermSummary & kStreetSideTerms) != 0 && (m_ui16SearchKinds & 0x40) != 0 &&
          (m_ui32CandidateFlagWord & 0x2) != 0) {
        AddCurrentCandidate();
      } else {
        keep = true;
      }
    } else {
      AddCurrentCandidate();
    }
    if (keep && KeepScopeMatch(secondIds, n)) return;
  }
  if (m_bStopSearch == 0 && !IsSearchFinished() && !IsSearchBudgetSpent() && m_bLocalityComplete != 0 &&
      m_bExpandingViaSets == 0) {
    m_bSearchComplete = 1;
  }
}

bool CountryProcessor::KeepScopeMatch(std::uint64_t secondIds, std::uint64_t n) {
  MatchState& s = m_matchState;
  const ElementMatch* locality = s.MatchAt(0, kTermLocality);
  if (m_i32CurrentLocalityIndex != -1 && m_bLocalityComplete != 0 &&
      (locality == nullptr || locality->m_i32Index != m_i32CurrentLocalityIndex)) {
    return false;
  }
  DropConflictingElementMatches();
  const bool china = m_eCountry == Country::kCHN;
  const ElementMatch* second = s.MatchAt(1, kTermLocality);
  const bool secondUnlinked = second != nullptr && second->m_pInputTerm == nullptr;
  const bool singleLocality =
      secondIds == 1 && n > 1 && (china || (m_ui32TermSummary & 0x600) == 0) &&
      LocalityQuality(s, 0) == 13 && s.m_rows.Count() > 1 && LocalityQuality(s, 1) == 8 &&
      (!china || secondUnlinked) &&
      (s.m_rows.Count() == 2 || LocalityQuality(s, 2) == 0 || LocalityQuality(s, 2) == 8);
  if (singleLocality && HasNoConfirmedCandidate(false)) {
    AddFinalCandidate();
    if (StrictnessOf(m_pProcessParameters) != ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"))) {
      m_bSearchComplete = 1;
    }
    return true;
  }
  if (HasNoConfirmedCandidate(false)) AddCurrentCandidate();
  return false;
}

// An area entry read on its own is the reference of the state it makes:
// its values and codes (the locality and province it names) are what the
// result takes, not the text of a record read before it.
void CountryProcessor::TakeAreaAsReference(std::uint32_t lookupId) {
  if (m_usLocalityLookupText.IsEmpty()) return;
  m_usReferenceText.AssignOrClear(m_usLocalityLookupText);
  m_usSubEntryText.AssignOrClear(UniString());
  m_ui32LookupId = lookupId;
  m_ui32RecordIndex = 0xFFFFFFFFu;
}

void CountryProcessor::ReadSetDirect(const ScopeSetView& view, std::int32_t threshold) {
  m_bDirectReads = 1;
  ResetCandidateMatches(true);
  m_bReadAccepted = 0;
  m_bLocalityComplete = 0;
  for (std::uint64_t i = 0; i < view.entries; ++i) {
    const std::uint32_t d = view.EntryId(i);
    if (i > 0 && view.EntryId(i - 1) == d) continue;
    m_bLocalityComplete = 0;
    if (m_candidateSets.MarkSeenInSet1(d) != 0) {
      if (!MatchSearchTerms(d, false) && i > 0) continue;
      if (RestartCandidateMatching(view.entries, threshold)) continue;
    } else if (m_i32CurrentLocalityIndex == -1 ||
               static_cast<std::uint32_t>(m_i32CurrentLocalityIndex) != d) {
      continue;  // read before: only the current locality's entry counts again
    }
    m_ui32CurrentScopeId = view.SecondId(i);
    ClearReferenceIdLists();
    TakeAreaAsReference(d);
    AddCurrentCandidate();
    MarkAreaTermLevels();
    // Of a complete text read several ways, the exact locality of a later
    // reading ends nothing: a later entry may match an earlier reading as
    // exactly ("BONDI BEACH 2026": BONDI of the reading with BEACH as the
    // state comes before BONDI BEACH in the postcode's list), and of equal
    // states the earlier reading ranks first.
    const bool laterReading = m_bSingleLineInput != 0 && m_matchState.m_stCurrentCandidate > 0;
    if (m_bStopSearch != 0 || (m_bLocalityComplete != 0 && !laterReading) || IsSearchFinished() ||
        IsSearchBudgetSpent()) {
      return;
    }
  }
}

void CountryProcessor::ReadScopeIdSetDirect(ScopeIdSet& set, std::int32_t threshold) {
  ReadSetDirect(EntryView(set), threshold);
}

void CountryProcessor::ReadCandidateSetDirect(WordHit& set, std::int32_t threshold) {
  ReadSetDirect(EntryView(set), threshold);
}

}  // namespace QV
