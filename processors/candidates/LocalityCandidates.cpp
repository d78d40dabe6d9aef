// Candidates straight from the candidate sets, for an input that names only
// areas (localities, postal codes, provinces) and no street-side element:
// every entry of a set is matched and sorted into five classes by how well
// its locality at the set's level matched, and the classes become
// candidates in order, at most 100 in all.
//
//   A  exact, or a close match (above 609,999) of the input's locality term
//      of that level
//   B  a final quality (10 up, not exact) whose text holds the input's first
//      locality term
//   C  the other final qualities
//   D  as the close matches of A, for a match of type 14
//   F  the other close matches

#include "processors/base/CountryProcessor.h"

#include "processors/candidates/PlaceOnlyCandidates.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The most candidates the sets give, the most exact entries taken, and the
// entries of the first four classes after which a close match ends the
// sorting.
constexpr std::uint64_t kMaxCandidates = 100;
constexpr std::uint64_t kMaxSortedEntries = 299;
constexpr std::int32_t kCloseScore = 609999;
constexpr std::int32_t kTypeCode14 = 14;

using IdList = ZBRL::GrowableBuffer<std::uint32_t>;

}  // namespace

bool CountryProcessor::SharesPlaceOnlyCandidate(const ZBRL::BitSet& bits) const {
  // Every input candidate of an input without street-side terms is a
  // place-only candidate.
  if ((m_ui32TermSummary & kStreetSideTerms) == 0) return bits.Any();
  // A complete text may read both as a street and as a place alone: a set
  // made only by its place-only readings serves them.
  bool any = false;
  for (std::uint64_t c = 0; c < bits.WordCount() * 32; ++c) {
    if (!TestBit(bits, c)) continue;
    if (!IsPlaceOnlyCandidate(m_inputTermRows, c)) return false;
    any = true;
  }
  return any;
}

bool CountryProcessor::BuildLocalityCandidates() {
  const bool placeOnly = (m_ui32TermSummary & kStreetSideTerms) == 0;
  for (std::uint64_t s = 0; s < m_secondScopeSets.Count(); ++s) {
    BuildCandidatesFromScopeIds(m_secondScopeSets[s], 0);
  }
  WordHitList& main = m_candidateSets.FirstWordHits();
  WordHitList& second = m_candidateSets.SecondWordHits();
  const auto buildAll = [this](WordHitList& list, std::uint64_t level) {
    for (std::uint64_t i = 0; i < list.Count(); ++i) BuildCandidatesFromSet(list[i], level);
  };
  if ((m_ui32TermSummary & 0x40) != 0 && main.Count() != 0) {
    buildAll(main, 0);
    if (m_i32BestScore <= 719999 && m_inputTermRows[kTermLocality].Count() == 1) buildAll(main, 1);
  } else if ((m_ui32TermSummary & 0x200) != 0 && second.Count() != 0) {
    buildAll(second, 1);
  } else if ((m_ui32TermSummary & 0x400) != 0 && second.Count() != 0) {
    buildAll(second, 2);
  } else {
    return HasUsableSet() && placeOnly;
  }
  return placeOnly;
}

void CountryProcessor::BuildCandidatesFromScopeIds(ScopeIdSet& set, std::uint64_t level) {
  BuildCandidatesFromView(EntryView(set), level);
}

void CountryProcessor::BuildCandidatesFromSet(WordHit& set, std::uint64_t level) {
  BuildCandidatesFromView(EntryView(set), level);
}

void CountryProcessor::BuildCandidatesFromView(const ScopeSetView& set, std::uint64_t v) {
  if (set.entries == 0 || set.candidates == nullptr || !SharesPlaceOnlyCandidate(*set.candidates)) {
    return;
  }
  // Beside street readings (a complete text read also as a street) a set
  // is built here when it has one entry, so that the place's postal code
  // reaches the place reading, or when one of its entries is the place
  // typed whole: ADELAIDE is listed beside ADELAIDE ST of Brisbane, which
  // the street reading finds, instead of that street alone. The sets of a
  // place's first letters ("Geor") are left to the locality-level search.
  const bool besideStreets = (m_ui32TermSummary & kStreetSideTerms) != 0 && set.entries != 1;
  bool exactPlace = false;
  if (v >= MatchState::kMaxRows) return;
  IdList a(m_pAllocator, 1), b(m_pAllocator, 1), c(m_pAllocator, 1), d(m_pAllocator, 1),
      f(m_pAllocator, 1);
  while (m_matchState.m_rows.Count() <= v) m_matchState.m_rows.AppendNew();
  ProcessorSnapshot snapshot(m_pAllocator);
  const InputTermRow& localities = m_inputTermRows[kTermLocality];
  const bool germanDistricts = m_eCountry == Country::kDEU && set.entries > 100;
  bool stopped = false;
  for (std::uint64_t i = 0; i < set.entries && !stopped; ++i) {
    const std::uint32_t id = set.EntryId(i);
    if (i > 0 && set.EntryId(i - 1) == id) continue;
    if (IsSearchBudgetSpent()) {
      stopped = true;
      break;
    }
    ResetMatchState();
    const bool matched = MatchSearchTerms(id, false);
    // A German district already covered by the entry before.
    if (germanDistricts && m_matchState.m_rows.Count() > 1 &&
        snapshot.m_firstMatches.Count() > 1 && !snapshot.m_firstMatches[1].m_usText.IsEmpty() &&
        SameUnits(m_matchState.m_rows[1].m_aMatches[kTermLocality].m_usText,
            snapshot.m_firstMatches[1].m_usText)) {
      continue;
    }
    if (!matched) continue;
    SaveSnapshot(snapshot);
    const ElementMatch* m = m_matchState.MatchAt(v, kTermLocality);
    if (m == nullptr) continue;
    const std::int32_t q = m->m_i32Quality;
    bool close = false;
    if (q == 13) {
      exactPlace = true;
      a.Append(&id);
    } else if (q >= 10) {
      const bool holdsTerm =
          localities.Count() != 0 && !NormalizedText(localities[0]).IsEmpty() &&
          m->m_usText.Find(NormalizedText(localities[0]), 0) >= 0;
      (holdsTerm ? b : c).Append(&id);
    } else if (m->m_i32Score > kCloseScore) {
      const bool ofLevel = m->m_pInputTerm != nullptr && m->m_i64InputTermRow == kTermLocality &&
                           m->m_pInputTerm->m_i64Level == static_cast<std::int64_t>(v + 1);
      if (ofLevel) {
        (m->m_i32ExtendedCode == kTypeCode14 ? d : a).Append(&id);
        close = true;
      } else {
        f.Append(&id);
      }
    }
    if (a.Count() >= kMaxCandidates) stopped = true;
    if (close && a.Count() + b.Count() + c.Count() + d.Count() > kMaxSortedEntries) stopped = true;
  }
  if (besideStreets && !exactPlace) return;
  if (stopped) MarkCandidatesCut();
  std::uint64_t m = a.Count();
  const auto results = static_cast<std::uint64_t>(m_i32MaxResults < 0 ? 0 : m_i32MaxResults);
  if (m > results) {
    MarkCandidatesCut();
    if (m > kMaxCandidates) m = kMaxCandidates;
  }
  IdList entries(m_pAllocator, 1);
  ZBRL::GrowableBuffer<std::uint64_t> totals(m_pAllocator, 1);
  std::uint64_t total = 0;
  const std::uint64_t room = kMaxCandidates + 1 - m;
  for (std::uint64_t k = 0; k < m; ++k) {
    total += CollectIdEntries(entries, a[k], room);
    totals.Append(&total);
  }
  // A single entry of place-only readings: the main sets are rebuilt from
  // the entry's reference text, and a single main set is read instead.
  if (total == 1 && (set.entries == 1 || (m == 1 && b.Count() == 0 && c.Count() == 0))) {
    const std::uint64_t before = m_stSavedStatesInUse;
    // The entry is a postal-code entry: its match leaves the code's text as
    // the reference postal code, and that code is the key of the new sets.
    MatchElementAgainstReference(entries[0]);
    const UniString key(m_pAllocator, m_usReferencePostalCode);
    if (!key.IsEmpty()) {
      ZBRL::BitSet bits(m_pAllocator, 128, 128, 1);
      m_tlPostalKeys.PushNew(key, 0, 0, false, bits);
      BuildMainSets(0);
      if (MainSetCount() == 1) ReadMainSetEntries(0, false);
    }
    // When the place's one entry leads to no entry of its own (a
    // completion file links no pair group to its postal-code keys; a place
    // the file lists without a postcode has none), the place itself is the
    // candidate, so that a place named alone is found at the locality level.
    if (m_stSavedStatesInUse == before) {
      BuildCandidatesFromEntries(total, a, totals, entries);
    }
    return;
  }
  std::uint64_t out = 0;
  LimitCandidateCount(out, m, total, kMaxCandidates, b.Count() + c.Count());
  BuildCandidatesFromEntries(out, a, totals, entries);
  if (m_stSavedStatesInUse < kMaxCandidates && b.Count() != 0) {
    entries.Clear();
    CollectSetEntries(b, entries, totals, total);
    LimitCandidateCount(out, b.Count(), total, kMaxCandidates, c.Count() + m_stSavedStatesInUse);
    BuildCandidatesFromEntries(out, b, totals, entries);
  }
  for (const IdList* ids : {&c, &d, &f}) {
    if (m_stSavedStatesInUse >= kMaxCandidates) break;
    BuildCandidatesFromIds(*ids, false);
  }
}

void CountryProcessor::CollectSetEntries(const IdList& ids, IdList& entries,
                                         ZBRL::GrowableBuffer<std::uint64_t>& totals,
                                         std::uint64_t& total) {
  entries.Clear();
  totals.Clear();
  total = 0;
  const std::uint64_t n = ids.Count() < kMaxCandidates ? ids.Count() : kMaxCandidates;
  const std::uint64_t rows = m_stSavedStatesInUse < kMaxCandidates ? m_stSavedStatesInUse : kMaxCandidates;
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint64_t room = kMaxCandidates - rows;
    total += CollectIdEntries(entries, ids[i], room);
    totals.Append(&total);
  }
}

void CountryProcessor::BuildCandidatesFromIds(const IdList& ids, bool /*flag*/) {
  if (ids.Count() == 0) return;
  IdList entries(m_pAllocator, 1);
  ZBRL::GrowableBuffer<std::uint64_t> totals(m_pAllocator, 1);
  std::uint64_t total = 0;
  CollectSetEntries(ids, entries, totals, total);
  const auto results = static_cast<std::uint64_t>(m_i32MaxResults < 0 ? 0 : m_i32MaxResults);
  const std::uint64_t room =
      m_stSavedStatesInUse < kMaxCandidates ? kMaxCandidates - m_stSavedStatesInUse : 0;
  for (const std::uint64_t cap : {results, room}) {
    if (total > cap) {
      total = cap;
      m_bResultsCut = 1;
      m_elementStatusCodes.SetDigit1(0, 12);
    }
  }
  BuildCandidatesFromEntries(total, ids, totals, entries);
}

// The entries of an id, at most `room` of them: the ids the reference lists
// under the id's number key ("<id>#" in the postal-code index), in the first
// class only those whose lookup text carries a usable area code. An id
// without such a key has no entries. When `room` cuts the list, the results
// are marked as cut.
std::uint64_t CountryProcessor::CollectEntries(IdList& entries, std::uint32_t id,
                                               bool firstClass, std::uint64_t room) {
  if (room == 0) return 0;
  return m_candidateSets.CollectNumberIds(entries, id, firstClass, m_bResultsCut, room);
}

// The entries of an id in the first class, else in the second. An id the
// reference lists no entries under has none, in every mode.
std::uint64_t CountryProcessor::CollectIdEntries(IdList& entries, std::uint32_t id,
                                                 std::uint64_t room) {
  std::uint64_t n = CollectEntries(entries, id, true, room);
  if (n == 0) n = CollectEntries(entries, id, false, room);
  return n;
}

// The entries collected for the ids are postal-code entries of the ids'
// places: each id whose entries begin within the first `count` is matched
// from a clean state and, when it matches, recorded as a candidate, until
// 100 candidates stand or the budget is spent. An id without entries gives
// none. A candidate's reference is its own place: a record a read before
// left current (the last area of a postal code read directly, say) names
// another place and is dropped first.
void CountryProcessor::BuildCandidatesFromEntries(std::uint64_t count, const IdList& ids,
                                                  const ZBRL::GrowableBuffer<std::uint64_t>& totals,
                                                  const IdList& entries) {
  const std::uint64_t n = ids.Count() < totals.Count() ? ids.Count() : totals.Count();
  const std::uint64_t cut = count < entries.Count() ? count : entries.Count();
  bool placeNamed = false;
  for (std::uint64_t k = 0; k < n && m_stSavedStatesInUse < kMaxCandidates; ++k) {
    const std::uint64_t first = k == 0 ? 0 : totals[k - 1];
    if (first >= cut) break;
    if (totals[k] == first) continue;
    if (IsSearchBudgetSpent()) break;
    DropCurrentReference();
    placeNamed = false;
    ResetMatchState();
    SelectCurrentCandidate(true, false);
    if (!MatchSearchTerms(ids[k], false)) continue;
    ClearReferenceIdLists();
    // A place read alone has no record: its own entry names it, so the
    // result takes the reference's name and codes rather than the typed
    // letters.
    if (m_usReferenceText.IsEmpty()) {
      TakeAreaAsReference(ids[k]);
      placeNamed = true;
    }
    AddCurrentCandidate();
  }
  if (placeNamed) DropCurrentReference();
}

// The current reference record is emptied: no text, no lookup id, no record.
void CountryProcessor::DropCurrentReference() {
  EmptyText(m_usReferenceText);
  EmptyText(m_usSubEntryText);
  m_ui32LookupId = 0xFFFFFFFFu;
  m_ui32RecordIndex = 0xFFFFFFFFu;
}

}  // namespace QV
