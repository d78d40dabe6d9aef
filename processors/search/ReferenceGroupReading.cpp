// The reading of one group of reference pairs: each pair not yet taken in
// this search becomes the current reference pair and, when the match can
// stand, its record is fetched and matched; every pair starts from the
// match state saved before the group, which is put back afterwards. Also
// the postal-code match cache that pair groups restore their postal-code
// match from.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Groups larger than this go to the store's grouped taken pairs.
constexpr std::uint64_t kLargeGroup = 50;

bool StartsWithUnit(const UniString& text, char16_t unit) {
  return text.GetUnitLength() != 0 && text.GetUnits()[0] == unit;
}

}  // namespace

void CountryProcessor::SetCurrentPair(std::uint32_t first, std::uint32_t second) {
  m_ui32LookupId = first;
  m_ui32RecordIndex = second;
}

// The reference text the acceptance test read for the pair is the pair's
// lookup text: a record whose sub-entries hold none of the input's numbers
// is still evaluated on it.
void CountryProcessor::TakeReferenceTextForPair(std::uint32_t first, std::uint32_t second) {
  SetCurrentReference(second, first, m_usReferenceText);
}

bool CountryProcessor::ShouldStopGroupRead(std::uint64_t i, std::uint64_t count) const {
  if (m_bReadAccepted == 0 || m_matchState.m_aResults[0].m_i32Kind == 1 || m_bNoEarlyStop != 0 ||
      m_currentReference.m_abFlags[1] != 0) {
    return false;
  }
  const RangeBuffer<StoredId>& ids = m_currentGroupIds.ids;
  if (i + 1 >= count || i + 1 >= ids.Count() || IdValue(ids[i + 1]) == IdValue(ids[i])) {
    return false;
  }
  if (m_matchState.m_emPostalCode.m_i32Kind == 0) return false;
  if (StartsWithUnit(m_usCurrentGroupKey, u'#')) return false;
  return AreElementMatchesStrong(m_matchState);
}

void CountryProcessor::ReadCurrentGroup(bool listReady) {
  if (!listReady) m_currentGroupIds.Load(*m_pGroupStore);
  // A pair that is the only entry of its id is read as the candidate-set
  // matching reads an id of one entry: the working state carries the
  // single-entry mark while that pair is matched (the Canadian street
  // linking of a term with a house number relies on it: two segments of
  // one name in a group, KING ST W and KING ST E, are each their id's only
  // entry), and gets its own mark back afterwards.
  const std::uint8_t special = m_matchState.m_bTail2;
  ProcessorSnapshot snapshot(m_pAllocator);
  SaveSnapshot(snapshot);
  SetCurrentPair(0, 0);
  // The lists hold what was loaded, whatever the count says.
  std::uint64_t count = m_currentGroupIds.idCount;
  if (count > m_currentGroupIds.ids.Count()) count = m_currentGroupIds.ids.Count();
  if (count > m_currentGroupIds.subIds.Count()) count = m_currentGroupIds.subIds.Count();
  const bool large = m_currentGroupIds.idCount > kLargeGroup;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t first = IdValue(m_currentGroupIds.ids[i]);
    const std::uint32_t second = IdValue(m_currentGroupIds.subIds[i]);
    SetCurrentPair(first, second);
    m_matchState.m_bTail2 = IsOnlyEntryOfItsId(m_currentGroupIds.ids, i, count) ? 1 : 0;
    if (m_pGroupStore->AddIfAbsent(first, second, large) == 0) continue;
    if (!IsMatchAcceptable()) continue;
    TakeReferenceTextForPair(first, second);
    FetchReferenceRecord(snapshot);
    AdjustMergedResult();
    bool stop;
    const bool stopTest = m_bStopSearch != 0 || ShouldStopGroupRead(i, count);
    const ElementMatch* organisation = m_matchState.MatchAt(0, kTermOrganization);
    if (m_eCountry != Country::kGBR || m_matchState.m_emPostalCode.m_i32Quality != 7 ||
        organisation == nullptr) {
      stop = stopTest;
    } else if (count <= 20 && (organisation->m_i32Quality == 8 || organisation->m_bStrong != 0)) {
      stop = false;
    } else {
      stop = stopTest && organisation->m_bStrong == 0 && organisation->m_usText.IsEmpty();
    }
    if (stop) {
      AdjustMergedRoute(m_usCurrentGroupKey, i, snapshot);
      break;
    }
  }
  if (m_eCountry != Country::kJPN && m_bSkipFollowUp == 0 && HasStrongStreetResults()) {
    TryCompassKeys();
  }
  RestoreSnapshot(snapshot);
  m_matchState.m_bTail2 = special;
}

void CountryProcessor::ExpandPairGroup(std::uint64_t index, std::uint64_t maxRecords,
                                       bool unique) {
  ReferenceIdGroups& store = *m_pGroupStore;
  if (index >= store.IdRecords().Count()) return;
  CachedIdRecord& group = store.IdRecords()[index];
  if (group.used != 0) return;
  group.used = 1;
  m_bReadAccepted = 0;
  const DatabaseTables& tables = store.Tables();
  tables.ReadIdList2(group.record, m_pairFirstIds);
  tables.ReadIdList3(group.record, m_pairSecondIds);
  LoadReferenceRecordAt(static_cast<std::int32_t>(group.value));
  ProcessorSnapshot snapshot(m_pAllocator);
  SaveSnapshot(snapshot);
  SetCurrentPair(0, 0);
  m_bStopAfterFirstRecord = 0;
  std::uint64_t n = m_pairFirstIds.Count();
  if (n > m_pairSecondIds.Count()) n = m_pairSecondIds.Count();
  const bool single = n == 1;
  m_matchState.m_bUniqueSinglePair = unique && single ? 1 : 0;
  // The single-entry mark while a pair that is its id's only one is read,
  // as in a group read.
  const std::uint8_t special = m_matchState.m_bTail2;
  if (m_matchState.m_emPostalCode.m_i32Index != -1) m_ui64PostalPairCount = n;
  bool found = false, tried = false, canadianStop = false;
  for (std::uint64_t i = 0; i < n && (maxRecords == 0 || i <= maxRecords); ++i) {
    const std::uint32_t first = IdValue(m_pairFirstIds[i]);
    const std::uint32_t second = IdValue(m_pairSecondIds[i]);
    SetCurrentPair(first, second);
    m_matchState.m_bTail2 = IsOnlyEntryOfItsId(m_pairFirstIds, i, n) ? 1 : 0;
    if (i == 0 && first == 0 && second == 0 && single && (m_ui32ReferenceFlagWord & 0x1) != 0) {
      m_bEmptyPairSeen = 1;
      break;
    }
    if (store.AddIfAbsent(first, second, false) == 0) continue;
    if (IsMatchAcceptable()) {
      found = true;
    } else {
      tried = true;
      if (m_matchState.m_bUniqueSinglePair == 0 || m_eProcessMode != kProcessFastCompletion) {
        continue;
      }
    }
    TakeReferenceTextForPair(first, second);
    FetchReferenceRecord(snapshot);
    tried = true;
    if (m_eCountry == Country::kCAN && m_bStopSearch != 0) {
      m_bStopSearch = 0;
      canadianStop = true;
    }
    if (IsSearchBudgetSpent()) {
      // The budget ends the search here; the saved state is dropped, and
      // the pair flags of this read go with it.
      m_bStopSearch = 1;
      m_ui64PostalPairCount = 0;
      m_matchState.m_bUniqueSinglePair = 0;
      m_matchState.m_bTail2 = special;
      return;
    }
    if (m_eCountry != Country::kCAN && (m_bStopAfterFirstRecord != 0 || m_bStopSearch != 0)) break;
  }
  if (canadianStop) m_bStopSearch = 1;
  if (tried && !found) AdjustResultOrder(found, snapshot);
  RestoreSnapshot(snapshot);
  m_matchState.m_bTail2 = special;
  m_matchState.m_bUniqueSinglePair = 0;
  m_ui64PostalPairCount = 0;
}

void CountryProcessor::ExpandGroupThroughCandidateSets(std::int32_t scopeId, std::uint64_t index) {
  ReferenceIdGroups& store = *m_pGroupStore;
  if (index >= store.SecondList().Count()) return;
  ReferenceWordEntry& group = store.SecondList()[index];
  const auto done = [&] { return group.used != 0 || m_bStopSearch != 0; };
  const auto takeAndRead = [&] {
    group.used = 1;
    ReadCurrentGroup(false);
  };
  if (HasUsableScopeSet()) {
    const auto scope = static_cast<std::uint32_t>(scopeId);
    ReadScopePairs(m_scopeSets[0], scope, index);
    if (done()) return;
    // Enough entries of the scope in the sets: the group is read whole.
    if (CountScopeIdOccurrences(scope) >= group.idCount) {
      takeAndRead();
      return;
    }
    bool any = false;
    for (OwnedPointerList<ScopeIdSet>* list : {&m_scopeSets, &m_secondScopeSets, &m_thirdScopeSets}) {
      for (std::uint64_t s = 0; s < list->Count(); ++s) {
        any = ReadScopePairs((*list)[s], scope, index) || any;
        if (done()) return;
      }
    }
    if (any) return;
  }
  // The main and second set lists hold the scope ids as sub-ids.
  if (m_candidateSets.CountSubIdInSets(static_cast<std::uint32_t>(scopeId)) >= group.idCount) {
    takeAndRead();
    return;
  }
  if (!done()) ReadSetPairs(scopeId, index);
}

std::int64_t CountryProcessor::FindCachedPostalCodeMatch(std::int32_t referenceIndex) const {
  for (std::uint64_t i = 0; i < m_cachedPostalCodeMatches.Count(); ++i) {
    if (m_cachedPostalCodeMatches[i].match.m_i32Index == referenceIndex) {
      return static_cast<std::int64_t>(i);
    }
  }
  return -1;
}

void CountryProcessor::CachePostalCodeMatch(std::int32_t referenceIndex) {
  CachedPostalCodeMatch& entry = m_cachedPostalCodeMatches.AppendNew();
  entry.match.Assign(m_matchState.m_emPostalCode);
  // The cache is keyed by the entry, also when its text gave no match.
  entry.match.m_i32Index = referenceIndex;
  entry.flagWord = m_ui32ReferenceFlagWord;
  entry.referenceText.AssignOrClear(m_usReferencePostalCode);
}

void CountryProcessor::LoadReferenceRecordAt(std::int32_t referenceIndex) {
  if (referenceIndex == -1 || m_matchState.m_emPostalCode.m_i32Index == referenceIndex) return;
  const std::int64_t at = FindCachedPostalCodeMatch(referenceIndex);
  if (at < 0) return;
  const CachedPostalCodeMatch& entry = m_cachedPostalCodeMatches[static_cast<std::uint64_t>(at)];
  m_matchState.m_emPostalCode.Assign(entry.match);
  m_ui32ReferenceFlagWord = entry.flagWord;
  m_usReferencePostalCode.AssignOrClear(entry.referenceText);
}

}  // namespace QV
