// Matching the reference entries of one candidate-set group: a first pass
// over the entries of the group's ids (the preferred entries first), and,
// when no convincing candidate came out of it, a wider second pass over
// all their entries, at most once per group. The work is bounded by 100
// distinct ids, a share of 100 entries spread over the ids in turns, the
// wanted number of results and the search's work limit.

#include "processors/base/CountryProcessor.h"

#include "processors/search/CandidateSetShares.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The most distinct ids of a group that are matched.
constexpr std::uint64_t kMaxGroupIds = 100;
// Past this many entries of an id a full result list may end the pass.
constexpr std::uint64_t kLongEntryList = 100;

}  // namespace

void CountryProcessor::MatchCandidateSet(WordHit& group) {
  if (group.collected.Count() != 1) {
    MatchCandidateSetIds(group, true);
    return;
  }
  const InputTermRow& postal = m_inputTermRows[kLookupTermRow];
  if (m_eCountry == Country::kCAN && postal.Count() != 0 &&
      TermText(postal[0]).GetCharLength() <= 5) {
    MatchCandidateSetCanadian(group);
  } else {
    MatchCandidateSetIds(group, false);
  }
  // A convincing candidate ends the matching, except the Japanese one
  // whose postal code is only a guess of the postal step.
  if (HasConvincingCandidate(0)) return;
  MatchCandidateSetIds(group, true);
}

void CountryProcessor::MatchCandidateSetCanadian(WordHit& group) {
  MatchCandidateSetIds(group, false);
}

bool CountryProcessor::GroupListsReference(const WordHit& group, std::uint32_t lookupId,
                                           std::uint32_t recordIndex) {
  if (group.ids.Count() == 0) return false;
  U32List entries(m_pAllocator, 1);
  U32List partners(m_pAllocator, 1);
  m_candidateSets.CollectLinkedPairs(group, partners, entries, group.Id(0), false);
  const std::uint64_t n = entries.Count() < partners.Count() ? entries.Count() : partners.Count();
  for (std::uint64_t m = 0; m < n; ++m) {
    if (entries.Items()[m] == lookupId && partners.Items()[m] == recordIndex) return true;
  }
  return false;
}

void CountryProcessor::MatchLocalityCandidateSets() {
  if (!HasReferenceTables()) return;
  const std::uint64_t kept = StatesInUse();
  for (std::uint64_t k = 0; k < kept && k < m_savedReferences.Count(); ++k) {
    if (m_bSkipResultMerging != 0) return;
    MatchState& state = m_matchStates[k];
    if (state.m_i32Score <= 0 || state.m_emPostalCode.m_i32Kind != 0 ||
        state.m_emPostalCode.m_i32Index >= 0) {
      continue;
    }
    const ElementMatch* locality = state.MatchAt(0, kTermLocality);
    const CandidateReference& reference = m_savedReferences[k];
    if (locality == nullptr || locality->m_i32Index < 0 || reference.m_i32LookupId <= 0 ||
        reference.m_i32RecordIndex <= 0) {
      continue;
    }
    WordHitList groups(m_pAllocator, 1);
    if (!m_candidateSets.LookupNumberGroups(groups, static_cast<std::uint32_t>(locality->m_i32Index))) {
      continue;
    }
    const auto lookupId = static_cast<std::uint32_t>(reference.m_i32LookupId);
    const auto recordIndex = static_cast<std::uint32_t>(reference.m_i32RecordIndex);
    // The state stands aside while its street is read again under each
    // postal code of the locality that lists it; it comes back when the
    // reading records nothing. The reading may add saved states, which
    // moves the array: the state is taken by its index afterwards.
    const std::int32_t score = state.m_i32Score;
    bool read = false;
    for (std::uint64_t g = 0; g < groups.Count(); ++g) {
      if (!GroupListsReference(groups[g], lookupId, recordIndex)) continue;
      if (m_bSkipResultMerging != 0) break;
      if (!read) m_matchStates[k].m_i32Score = 0;
      read = true;
      MatchCandidateSet(groups[g]);
    }
    if (!read) continue;
    bool recorded = false;
    for (std::uint64_t i = 0; i < StatesInUse() && !recorded; ++i) recorded = m_matchStates[i].m_i32Score > 0;
    if (!recorded) m_matchStates[k].m_i32Score = score;
  }
}

std::uint32_t CountryProcessor::SingleLocalityPostalCode(std::uint32_t locality, bool* several) const {
  if (several != nullptr) *several = false;
  if (!HasReferenceTables()) return 0;
  RangeBuffer<StoredId> codes(m_pAllocator, 1);
  if (!m_candidateSets.LookupNumberRange(codes, locality) || codes.Count() == 0) return 0;
  const std::uint32_t code = IdValue(codes[0]);
  for (std::uint64_t i = 1; i < codes.Count(); ++i) {
    if (IdValue(codes[i]) != code) {
      if (several != nullptr) *several = true;
      return 0;
    }
  }
  return code;
}

bool CountryProcessor::NamesAreaAsWritten(const MatchState& state) const {
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  if (m_inputTermRows[kTermLocality].Count() == 0 || locality == nullptr || locality->m_i32Index < 0 ||
      locality->m_i32Kind != 6) {
    return false;
  }
  // Without a province the locality alone names the place.
  if (m_inputTermRows[kTermProvince].Count() == 0) return true;
  const ElementMatch* province = state.MatchAt(0, kTermProvince);
  return province != nullptr && province->m_i32Kind == 6;
}

void CountryProcessor::CompleteLocalityPostalCodes() {
  if (!HasReferenceTables()) return;
  // An input postal code counts only when the file knows it: a code no
  // entry holds is replaced as a missing one is completed, in every mode.
  // A code the file knows is replaced only in a state whose locality (and
  // province, when given) matched as written: the place the input names
  // outweighs a code of other places.
  const bool areaDecides =
      m_inputTermRows[kLookupTermRow].Count() != 0 && m_candidateSets.PostalCodeHits().Count() != 0;
  const std::uint64_t kept = StatesInUse();
  for (std::uint64_t k = 0; k < kept && k < m_matchStates.Count(); ++k) {
    MatchState& state = m_matchStates[k];
    if (state.m_i32Score <= 0 || state.m_emPostalCode.m_i32Index >= 0) continue;
    if (areaDecides && !NamesAreaAsWritten(state)) continue;
    CompleteLocalityPostalCode(k, areaDecides);
  }
}

void CountryProcessor::CompleteLocalityPostalCode(std::uint64_t k, bool areaDecides) {
  MatchState& state = m_matchStates[k];
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  if (locality == nullptr || locality->m_i32Index < 0) return;
  for (const std::int64_t kind : {std::int64_t{kTermStreet}, std::int64_t{kTermDeliveryService},
                                  std::int64_t{kTermBuilding}, std::int64_t{kTermOrganization}}) {
    const ElementMatch* m = state.MatchAt(0, kind);
    if (m != nullptr && m->m_i32Kind > 2) return;
  }
  const std::uint32_t code = SingleLocalityPostalCode(static_cast<std::uint32_t>(locality->m_i32Index));
  if (code == 0) return;
  // The code is matched on the state as the working state, and the
  // working state is put back after.
  MatchState working(m_pAllocator);
  working.Assign(m_matchState);
  m_matchState.Assign(state);
  MatchElementAgainstReference(code);
  m_matchStates[k].m_emPostalCode.Assign(m_matchState.m_emPostalCode);
  // The code given was another place's: the locality's own code
  // replaces it, a correction rather than an addition.
  ElementMatch& completed = m_matchStates[k].m_emPostalCode;
  if (areaDecides && completed.m_i32Quality == 8) completed.m_i32Quality = 7;
  m_matchState.Assign(working);
}

void CountryProcessor::CollectGroupEntries(const WordHit& group, std::uint32_t id, bool all,
                                           U32List& entries, U32List& partners) {
  if (all) {
    m_candidateSets.CollectLinkedIdsFor(group, entries, id);
    partners.ReleaseStorage();
    return;
  }
  // The store gives each pair as (record index, lookup id).
  const bool preferred = m_candidateSets.FilterIds().Count() != 0;
  m_candidateSets.CollectLinkedPairs(group, partners, entries, id, preferred);
  if (preferred && entries.Count() == 0) {
    m_candidateSets.CollectLinkedPairs(group, partners, entries, id, false);
  }
}

void CountryProcessor::MatchCandidateSetIds(WordHit& group, bool secondPass) {
  if (secondPass) {
    if (group.secondPassDone != 0) return;
    group.secondPassDone = 1;
  }
  ResetCandidateMatches(true);
  const bool all = secondPass || m_i32OutcomeOptionValue == 2;
  const std::uint64_t wanted = static_cast<std::uint64_t>(m_i32MaxResults > 2 ? m_i32MaxResults : 2);
  const auto setMore = [this](bool on) {
    if (m_pYesNoResult != nullptr) *m_pYesNoResult = on;
  };
  const auto more = [this] { return m_pYesNoResult != nullptr && *m_pYesNoResult; };

  U32List unique(m_pAllocator, 1);
  U32List entries(m_pAllocator, 1);
  U32List partners(m_pAllocator, 1);
  std::vector<std::uint64_t> counts;
  for (std::uint64_t i = 0; i < group.ids.Count(); ++i) {
    if (unique.Count() >= wanted) setMore(true);
    if (unique.Count() >= kMaxGroupIds) break;
    const std::uint32_t id = group.Id(i);
    if (FindU32(unique, id) >= 0) continue;
    AppendU32(unique, id);
    CollectGroupEntries(group, id, all, entries, partners);
    counts.push_back(entries.Count());
    if (entries.Count() >= wanted && IsOutcomeAllowed()) {
      setMore(true);
      if (!secondPass) m_bFirstPassLimit = 1;
    }
  }
  const EntryShares shares = ShareEntries(counts, wanted);
  if (shares.moreResults) setMore(true);

  const std::uint64_t workLimit = kSearchLimitTable[0][m_ui64EffortRow < 6 ? m_ui64EffortRow : 5];
  bool stopped = false;
  for (std::uint64_t k = 0; k < unique.Count() && !stopped; ++k) {
    const std::uint32_t id = unique.Items()[k];
    std::uint64_t budget = shares.budgets[k];
    MatchElementAgainstReference(id);
    entries.Clear();
    partners.Clear();
    if (all) {
      CollectGroupEntries(group, id, true, entries, partners);
      const auto referenced = [this] { return m_currentElementMatch.m_i32Index != -1; };
      if (entries.Count() == 0 || (!referenced() && budget == 0)) continue;
      for (std::uint64_t m = 0; m < entries.Count() && (referenced() || m < budget); ++m) {
        MatchSearchTerms(entries.Items()[m], false);
        DropConflictingElementMatches();
      }
      continue;
    }
    ProcessorSnapshot snapshot(m_pAllocator);
    SaveSnapshot(snapshot);
    CollectGroupEntries(group, id, false, entries, partners);
    m_matchState.m_bTail2 = entries.Count() == 1 ? 1 : 0;
    if (m_matchStates.Count() < static_cast<std::uint64_t>(MaxResultCount() > 0 ? MaxResultCount() : 0)) {
      setMore(false);
    }
    const std::uint64_t n = entries.Count() < partners.Count() ? entries.Count() : partners.Count();
    for (std::uint64_t m = 0; m < n; ++m) {
      if ((m_ui32TermSummary & 0x20) != 0 && m >= budget && (m > kLongEntryList || more()) &&
          (m_currentElementMatch.m_i32Index == -1 || (m_ui32TermSummary & 0x611f) == 0)) {
        break;
      }
      const std::uint32_t lookupId = entries.Items()[m];
      const std::uint32_t recordIndex = partners.Items()[m];
      SetCurrentPair(lookupId, recordIndex);
      if (m_eCountry == Country::kGBR) m_pGroupStore->AddIfAbsent(lookupId, recordIndex, false);
      if (!IsMatchAcceptable()) {
        ++budget;
        continue;
      }
      TakeReferenceTextForPair(lookupId, recordIndex);
      FetchReferenceRecord(snapshot);
      if (more() && m > kLongEntryList && m_stSavedStatesInUse == kMaxRankedCandidates &&
          m_i32BestScore == 1000000) {
        stopped = true;
        break;
      }
      const std::uint64_t h = m_ui32SearchEffort;
      if ((m_bWorkLimitReached != 0 && h > workLimit / 5) || h > workLimit) {
        if (h > workLimit) m_bWorkLimitReached = 1;
        stopped = true;
        break;
      }
    }
    if (!stopped) RestoreSnapshot(snapshot);
  }
  ResetCandidateMatches(true);
}

}  // namespace QV
