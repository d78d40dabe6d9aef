// ReferenceIdSearch: the third word list, cheapest-first choice, marker
// pruning, id-list loading and the merges.

#include "processors/search/ReferenceIdSearch.h"

#include <vector>

#include "processors/search/CandidateSetStore.h"
#include "processors/base/ProcessorUtilities.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Finds words in the word index, weighs the entries found by how many ids they carry, and joins
// their id lists to find the pairs that several words share. The lookups fill a third word list
// beside the two of the base class; marker pruning can then thin out all three. LoadIdLists turns
// the affordable entries and id records into id lists with group numbers, in four arrays numbered
// like the word lists, with the id records last. The merges read those groups and sort shared
// pairs by how many lists or groups hold them, so they depend on loading having run first.
constexpr std::uint64_t kNoCost = 4294967295u;
constexpr std::uint32_t kMaxWordChars = 28;
// Lies outside the range 0 to kMaxThirdGroup, so MergeAllGroups passes over marker lists that
// still carry it.
constexpr std::int64_t kMarkerGroup = 5;
// MergeAllGroups sizes its per-group arrays as 4 for the groups 0 to 3; raising this value means
// enlarging them too.
constexpr std::int64_t kMaxThirdGroup = 3;

bool IsMarkerText(const UniString& text) { return !text.IsEmpty() && text.CodePointAt(0) == '%'; }

// A marker entry: "%..." marker text, first value 0, second flag clear.
bool IsMarkerEntry(const ReferenceWordEntry& e) {
  return IsMarkerText(e.tokenText) && e.sourceIndex == 0 && e.secondFlag == 0;
}

// The search starts at index 2, past the leading '%' and one character: "%AB" is open and "%AB%"
// is closed.
bool IsOpenMarker(const ReferenceWordEntry& e) { return e.tokenText.FindChar('%', 2) < 0; }

bool IsDigitText(const UniString& text) { return !text.IsEmpty() && HasOnlyDigitClass(text); }

// a * b <= limit without wrapping.
bool CostWithin(std::uint64_t count, std::uint64_t weight, std::uint64_t limit) {
  // With weight 5 and limit 52 the quotient is 10, so 10 ids pass (cost 50) and 11 do not (cost
  // 55). A zero weight lets every count pass and avoids the division.
  return weight == 0 || count <= limit / weight;
}

// Stops at the largest value, so that a very high limit does not wrap round to a small one.
std::uint64_t Times5(std::uint64_t v) { return v > UINT64_MAX / 5 ? UINT64_MAX : v * 5; }

bool HoldsPair(const ReferenceIdList& list, std::uint32_t a, std::uint32_t b) {
  // Searched from the end because the merges append in ascending A order, which puts a pair of the
  // current id near the end.
  for (std::uint64_t i = list.Count(); i-- > 0;) {
    if (list.A(i) == a && list.B(i) == b) return true;
  }
  return false;
}

bool AnyHoldsPair(ReferenceIdListArray& lists, std::uint64_t from, std::uint64_t to,
                  std::uint32_t a, std::uint32_t b) {
  for (std::uint64_t j = from; j < to; ++j) {
    if (HoldsPair(lists[j], a, b)) return true;
  }
  return false;
}

// Walks `lists` together at the smallest current A id. For every A id,
// `visit(k, i, end)` is called for each pair i of list k at that id, with
// the end of each list's run of the id in `end`; `visit` answers false to
// end the walk.
template <typename Visit>
void WalkTogether(const std::vector<const ReferenceIdList*>& lists, Visit visit) {
  // Each list must have ascending A ids; otherwise a run is split and equal pairs are no longer
  // seen together. For the A ids 2, 5 and 2, 2, 7 the rounds are at 2, 5 and 7.
  const std::size_t n = lists.size();
  std::vector<std::uint64_t> cursor(n, 0), end(n, 0);
  while (true) {
    bool any = false;
    std::uint32_t a = 0;
    for (std::size_t k = 0; k < n; ++k) {
      if (cursor[k] >= lists[k]->Count()) continue;
      const std::uint32_t v = lists[k]->A(cursor[k]);
      if (!any || v < a) a = v;
      any = true;
    }
    if (!any) return;
    for (std::size_t k = 0; k < n; ++k) {
      // A list without the current id gets an empty run here (end equals cursor), so the visitor
      // can test every list without a special case.
      end[k] = cursor[k];
      while (end[k] < lists[k]->Count() && lists[k]->A(end[k]) == a) ++end[k];
    }
    for (std::size_t k = 0; k < n; ++k) {
      for (std::uint64_t i = cursor[k]; i < end[k]; ++i) {
        if (!visit(k, i, cursor, end)) return;
      }
    }
    // Whole runs are consumed at once, and at least one list holds the smallest id, so every round
    // moves forward and the walk ends.
    for (std::size_t k = 0; k < n; ++k) cursor[k] = end[k];
  }
}

bool RunHoldsB(const ReferenceIdList& list, std::uint64_t from, std::uint64_t to, std::uint32_t b) {
  for (std::uint64_t i = from; i < to; ++i) {
    if (list.B(i) == b) return true;
  }
  return false;
}

}  // namespace

std::uint64_t TotalIdCount(const ReferenceIdListArray& lists) {
  std::uint64_t total = 0;
  for (std::uint64_t i = 0; i < lists.Count(); ++i) total += lists[i].Count();
  return total;
}

bool AreAllMarked(const ReferenceIdListArray& lists) {
  // No lists at all counts as not marked.
  if (lists.IsEmpty()) return false;
  for (std::uint64_t i = 0; i < lists.Count(); ++i) {
    if (lists[i].marked == 0) return false;
  }
  return true;
}

ReferenceIdSearch::ReferenceIdSearch(ZBRL::Allocator* allocator, const DatabaseTables& tables,
                                     std::int32_t country)
    : ReferenceIdGroups(allocator, tables, country),
      m_thirdList(allocator, 1),
      m_requests(allocator, 1),
      m_runs1(allocator, 1),
      m_runs2(allocator, 1),
      m_tail(allocator, 1),
      m_lists{{allocator, 1}, {allocator, 1}, {allocator, 1}, {allocator, 1}},
      m_stepLists{{allocator, 1}, {allocator, 1}},
      m_mergeResult(allocator, 1) {}

// The bands of the second value go before the preferred group. With a list weight of 10, a second
// value up to 4 gives 5 and one from 51 gives 20, whatever the group; between them the preferred
// group gets 1 and the others 10. With a list weight of 1 the lower band does not apply.
std::uint64_t ReferenceIdSearch::SecondListWeight(const ReferenceWordEntry& entry) const {
  const std::uint64_t w = m_ui64SecondListWeight;
  std::uint64_t weight = entry.groupValue == m_i32PreferredGroup ? 1 : w;
  if (w > 1 && entry.secondValue <= 4) {
    weight = w / 2;
  } else if (entry.secondValue >= 51) {
    weight = 2 * w;
  }
  return weight;
}

// Marks nothing itself: the same entry is returned again until the caller sets its used or
// excluded flag.
std::int64_t ReferenceIdSearch::ChooseNextWord(std::uint32_t& outList, bool includeRecords) const {
  // A cost must be below this start value to be chosen, so an entry at or above it is passed over
  // even when it is the last one left.
  std::uint64_t best = kNoCost;
  std::int64_t result = -1;
  outList = 0;
  const auto scan = [&](const ReferenceWordEntryList& list, std::uint32_t number, auto weightOf) {
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      const ReferenceWordEntry& e = list[i];
      // An entry without ids would cost 0 and beat all the others, so it is skipped.
      if (!e.IsSelectable() || e.idCount == 0) continue;
      const std::uint64_t cost = e.idCount * weightOf(e);
      // The strict comparison gives ties to the earlier scan: list 1, then 2, then 3, then the id
      // records. With weights 5 and 10, 40 ids in the first list cost 200 and lose to 19 ids in
      // the second, which cost 190.
      if (cost < best) {
        best = cost;
        result = static_cast<std::int64_t>(i);
        outList = number;
      }
    }
  };
  scan(FirstList(), 1, [this](const ReferenceWordEntry&) { return m_ui64FirstListWeight; });
  scan(SecondList(), 2, [this](const ReferenceWordEntry& e) { return SecondListWeight(e); });
  scan(m_thirdList, 3, [this](const ReferenceWordEntry&) { return m_ui64ThirdListWeight; });
  if (includeRecords) {
    const OwnedPointerList<CachedIdRecord>& records = IdRecords();
    for (std::uint64_t i = 0; i < records.Count(); ++i) {
      const CachedIdRecord& r = records[i];
      if (r.used != 0 || r.excluded != 0 || r.record.count == 0) continue;
      const std::uint64_t cost = r.record.count * m_ui64IdRecordWeight;
      if (cost < best) {
        best = cost;
        result = static_cast<std::int64_t>(i);
        outList = 4;
      }
    }
  }
  return result;
}

void ReferenceIdSearch::ResetUsed() {
  ClearUsedFlags();
  for (std::uint64_t i = 0; i < m_thirdList.Count(); ++i) m_thirdList[i].used = 0;
}

// LoadIdLists uses the excluded flag as its mark for entries already loaded, so after this call it
// loads them again. The id lists loaded before stay in place.
void ReferenceIdSearch::ResetExcluded() {
  ClearExcludedFlags();
  for (std::uint64_t i = 0; i < m_thirdList.Count(); ++i) m_thirdList[i].excluded = 0;
}

// The id lists, their totals and the merge result are not cleared here.
void ReferenceIdSearch::ResetLookup() {
  ClearEntries();
  m_thirdList.Clear();
  m_runs1.Clear();
  m_runs2.Clear();
  m_tail.Clear();
}

void ReferenceIdSearch::RemoveWordEntry(int which, std::uint64_t i) {
  ReferenceWordEntryList* lists[] = {&FirstList(), &SecondList(), &m_thirdList};
  ReferenceWordEntryList& list = *lists[which];
  const ReferenceWordEntry& e = list[i];
  if (which < 2) {
    std::uint32_t& sum = which == 0 ? m_ui32FirstListSum : m_ui32SecondListSum;
    // Held at 0 rather than wrapping when the sum is smaller than the entry's count.
    sum = sum > e.idCount ? sum - e.idCount : 0;
  }
  ReferenceIdListArray& ids = m_lists[which];
  for (std::uint64_t k = 0; k < ids.Count(); ++k) {
    // An id list has no link to its entry, so it is matched by word id and length, and the first
    // match goes.
    if (ids[k].wordId == e.groupValue && ids[k].Count() == e.idCount) {
      ids.RemoveAt(k);
      break;
    }
  }
  // Must come last, because `e` refers to the element removed here and is read until the loop
  // above ends.
  list.RemoveAt(i);
}

// Returns true when a closed marker decided the pruning; false also covers pruning by open markers
// alone. Without any marker entry the lists and the selection text stay unchanged.
bool ReferenceIdSearch::PruneByMarkers() {
  ReferenceWordEntryList* order[] = {&SecondList(), &FirstList(), &m_thirdList};
  std::uint64_t openMax = 0;
  std::uint64_t closedMax = 0;
  bool open = false;
  bool closed = false;
  for (ReferenceWordEntryList* list : order) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) {
      const ReferenceWordEntry& e = (*list)[i];
      if (!IsMarkerEntry(e)) continue;
      if (IsOpenMarker(e)) {
        // The first open marker sets the text even with no ids; after that it takes a strictly
        // larger count, so ties go to the earlier one in the order second, first, third list. The
        // text loses its leading '%': "%MAIN" gives "MAIN".
        if (!open || e.idCount > openMax) {
          m_usSelectionText = UniString::ConstructRight(
              e.tokenText, static_cast<std::int32_t>(e.tokenText.GetCharLength()) - 1);
        }
        open = true;
        if (e.idCount > openMax) openMax = e.idCount;
      } else {
        closed = true;
        if (e.idCount > closedMax) closedMax = e.idCount;
      }
    }
  }
  const auto pruneList = [this](int which, auto remove) {
    ReferenceWordEntryList* lists[] = {&FirstList(), &SecondList(), &m_thirdList};
    ReferenceWordEntryList& list = *lists[which];
    // Taken before any removal, so the answer stays the same while the list shrinks.
    const bool many = list.Count() >= 3;
    for (std::uint64_t i = 0; i < list.Count();) {
      if (list[i].firstFlag == 0 && remove(list[i], many)) {
        // The index stays, because the next entry moves into the freed place.
        RemoveWordEntry(which, i);
      } else {
        ++i;
      }
    }
  };
  // One closed marker is enough to drop the open ones. The largest closed count becomes the
  // ceiling for every list: at 40, an entry with 40 ids stays and one with 41 goes. Entries with
  // the first flag are kept whatever their count.
  if (closed) {
    const auto remove = [closedMax](const ReferenceWordEntry& e, bool) {
      return (IsMarkerEntry(e) && IsOpenMarker(e)) || e.idCount > closedMax;
    };
    for (int which = 0; which < 3; ++which) pruneList(which, remove);
    return true;
  }
  if (!open) return false;
  const auto overOpen = [openMax](const ReferenceWordEntry& e, bool) { return e.idCount > openMax; };
  pruneList(0, overOpen);
  pruneList(1, overOpen);
  const UniString word(m_usSelectionText);
  // The third list has a wider ceiling, but a stricter one for words containing the marker's text.
  // With openMax 100 and the text "MAIN", an unrelated word with 150 ids stays and one with 201
  // goes, while "MAINE" goes at 60 ids if the list began with at least three entries.
  pruneList(2, [openMax, &word](const ReferenceWordEntry& e, bool many) {
    if (e.idCount > 2 * openMax) return true;
    return !IsMarkerEntry(e) && !word.IsEmpty() && e.tokenText.Find(word, 0) >= 0 &&
           e.idCount > openMax / 2 && many;
  });
  return false;
}

void ReferenceIdSearch::AddWordEntry(std::uint32_t record, const UniString& text,
                                     std::int64_t firstValue, std::int64_t secondValue,
                                     const ZBRL::BitSet& positions) {
  // Read before the append, so a failing read leaves the list as it was; the handler below covers
  // failures while the fields are being copied.
  const WordEntryValues v = ReadWordEntryRecord(m_tables, kWordIndex, record);
  ReferenceWordEntry& e = m_thirdList.AppendNew();
  try {
    e.recordNumber = record;
    e.keyText.AssignOrClear(text);
    e.tokenText.AssignOrClear(text);
    e.sourceIndex = firstValue;
    e.tokenValue = secondValue;
    e.positions.Assign(positions);
    e.entryValue = v.value;
    e.idCount = v.count;
    e.idOffset = v.idOffset;
    e.subIdOffset = v.subIdOffset;
  } catch (...) {
    m_thirdList.PopLast();
    throw;
  }
}

// A known entry of the same record blocks the new one if it has the same first value or shares no
// position with it. Against a known entry with first value 1 at position 2, a new one with first
// value 2 is added for positions 2 and 3 but not for position 4. An empty position set shares
// nothing, so it is blocked too.
void ReferenceIdSearch::AddWordEntryUnlessKnown(std::uint32_t record, const UniString& text,
                                                std::int64_t firstValue, std::int64_t secondValue,
                                                const ZBRL::BitSet& positions) {
  for (std::uint64_t i = 0; i < m_thirdList.Count(); ++i) {
    const ReferenceWordEntry& e = m_thirdList[i];
    if (e.recordNumber != record) continue;
    if (e.sourceIndex == firstValue || !e.positions.Intersects(positions)) return;
  }
  AddWordEntry(record, text, firstValue, secondValue, positions);
}

void ReferenceIdSearch::AddWord(const UniString& word) {
  if (word.IsEmpty()) return;
  // Counted before the length tests, so words that are too long or too short raise the count as
  // well; empty words do not.
  ++m_ui32LookupCount;
  // A longer word is refused, not shortened as in LookUpWordKeys.
  if (word.GetCharLength() > kMaxWordChars) return;
  std::uint8_t bytes[kMaxWordChars];
  const std::uint32_t n = ExportKeyBytes(word, kMaxWordChars, bytes);
  if (n < 2) return;
  const std::uint32_t record = m_tables.file->Index(kWordIndex).Find(m_tables.cache, bytes, n);
  if (record == 0) return;
  ZBRL::BitSet none(m_pAllocator, 128, 128, 1);
  AddWordEntry(record, word, -1, 0, none);
  // The word's marker text is the word itself: a word that begins with "%"
  // stays a pattern word for the marker pruning.
  ReferenceWordEntry& e = m_thirdList[m_thirdList.Count() - 1];
  e.sourceIndex = -1;
  e.tokenValue = -1;
  e.secondValue = 0;
}

void ReferenceIdSearch::LookUpKey(const UniString& key, std::uint32_t minimum,
                                  std::int64_t firstValue, std::int64_t secondValue,
                                  const ZBRL::BitSet& positions) {
  std::uint8_t bytes[kKeyCharacters];
  const std::uint64_t k = ExportKeyBytes(key, kKeyCharacters, bytes);
  ++m_ui32LookupCount;
  // The sums with 2ull are done in 64 bits, so a large minimum cannot wrap.
  if (k == 0 || k < minimum + 2ull) return;
  const KeyIndex& index = m_tables.file->Index(kWordIndex);
  std::uint32_t record = index.Find(m_tables.cache, bytes, k);
  if (record != 0) {
    // A hit on the full key ends the search; shorter keys are tried after a miss.
    AddWordEntry(record, UniString::ConstructLeft(key, static_cast<std::int32_t>(k)), firstValue,
                 secondValue, positions);
    return;
  }
  if (k <= minimum + 2ull) return;
  // Shorter keys down to minimum + 1 bytes; every hit adds an entry.
  for (std::uint64_t length = k - 1; length >= minimum + 1ull && length >= 1; --length) {
    ++m_ui32LookupCount;
    record = index.Find(m_tables.cache, bytes, length);
    if (record == 0) continue;
    UniString text(m_pAllocator);
    text.AssignLatin1(reinterpret_cast<const char*>(bytes), static_cast<std::uint32_t>(length));
    AddWordEntry(record, text, firstValue, secondValue, positions);
  }
}

void ReferenceIdSearch::LookUpWordKeys(const UniString& word, std::uint32_t minimum,
                                       std::int64_t firstValue, std::int64_t secondValue,
                                       const ZBRL::BitSet& positions, bool consonantKey) {
  // Works on a copy, as the key is rewritten below while the caller's word must stay.
  UniString key(m_pAllocator, word);
  key.NormalizeForCompare(false);
  key.RemoveWhiteSpace();
  // The consonant key puts what is left of the tail in front and the first four characters behind
  // it. "BIRMINGHAM" splits into "BIRM" and "INGHAM"; without vowels the tail is "NGHM", which
  // gives "NGHMBIRM" if the filter pass changes nothing. Keys of up to four characters stay whole.
  if (consonantKey && key.GetCharLength() > 4) {
    UniString rest = UniString::ConstructRight(key, static_cast<std::int32_t>(key.GetCharLength()) - 4);
    for (std::uint32_t vowel : {'A', 'E', 'I', 'O', 'U'}) rest.RemoveCodePoint(vowel);
    rest.ApplyFilterPass(11);
    rest.Append(UniString::ConstructLeft(key, 4));
    key = rest;
  }
  // The key with "~" is an additional lookup; the plain key is looked up afterwards even when this
  // one hit.
  if (m_bTildeKeys != 0) {
    UniString tilde(m_pAllocator, key);
    tilde.AppendAscii("~");
    tilde.Truncate(static_cast<std::int32_t>(kKeyCharacters));
    LookUpKey(tilde, minimum, firstValue, secondValue, positions);
  }
  key.Truncate(static_cast<std::int32_t>(kKeyCharacters));
  LookUpKey(key, minimum, firstValue, secondValue, positions);
}

void ReferenceIdSearch::LookUpWord(const UniString& word, std::uint32_t minimum,
                                   std::int64_t firstValue, std::int64_t secondValue,
                                   const ZBRL::BitSet& positions, bool consonantKey) {
  const UniString copy(m_pAllocator, word);
  LookUpWordKeys(copy, minimum, firstValue, secondValue, positions, consonantKey);
  if (minimum != 0) return;
  const std::int32_t blank = word.FindChar(' ', 0);
  const UniString after =
      blank < 0 ? copy
                : UniString::ConstructRight(word, static_cast<std::int32_t>(word.GetCharLength()) - blank - 1);
  // A remainder of digits alone, as in "ROUTE 12", is not looked up by itself.
  if (IsDigitText(after)) return;
  LookUpWordKeys(after, minimum, firstValue, secondValue, positions, consonantKey);
}

ReferenceIdList& ReferenceIdSearch::AppendList(int array, std::uint32_t count,
                                               std::uint32_t offsetA, std::uint32_t offsetB) {
  ReferenceIdList& list = m_lists[array].AppendNew();
  try {
    m_tables.ReadIds(offsetA, count, list.a);
    m_tables.ReadIds(offsetB, count, list.b);
  } catch (...) {
    // A list with one column read and the other missing would break the pairing of A and B, so it
    // is removed before the exception goes on.
    m_lists[array].PopLast();
    throw;
  }
  // Added after both reads succeeded, so a failed list does not count.
  m_aui64Totals[array] += count;
  return list;
}

void ReferenceIdSearch::LoadIdLists(std::uint64_t limit, std::uint64_t recordLimit,
                                    bool includeRecords, bool flag) {
  // First list: digit words that begin one another share a group.
  {
    ReferenceWordEntryList& entries = FirstList();
    for (std::uint64_t i = 0; i < entries.Count(); ++i) {
      ReferenceWordEntry& e = entries[i];
      if (e.excluded != 0 || !CostWithin(e.idCount, m_ui64FirstListWeight, limit)) continue;
      // The excluded flag marks the entry as loaded: a later call with a higher limit adds the
      // entries still missing and does not load this one twice.
      e.excluded = 1;
      ReferenceIdListArray& lists = m_lists[0];
      // Must be fetched before AppendList, after which the last list is the new one.
      const ReferenceIdList* previous = lists.IsEmpty() ? nullptr : &lists[lists.Count() - 1];
      const ReferenceWordEntry* previousEntry = nullptr;
      // Finds the nearest earlier entry that carries the mark, since entries over the limit in
      // between were passed over.
      for (std::uint64_t j = i; j-- > 0;) {
        if (entries[j].excluded != 0) {
          previousEntry = &entries[j];
          break;
        }
      }
      ReferenceIdList& list = AppendList(0, e.idCount, e.idOffset, e.subIdOffset);
      list.wordId = e.groupValue;
      list.secondValue = e.secondValue;
      list.firstValue = e.tokenText.GetCharLength();
      const bool continues = previous != nullptr && previousEntry != nullptr &&
                             IsDigitText(e.keyText) && IsDigitText(previousEntry->keyText) &&
                             (e.keyText.StartsWith(previousEntry->keyText) ||
                              previousEntry->keyText.StartsWith(e.keyText));
      // Keys "12" and "123" share a group and the word id of the earlier list; "12" and "34" do
      // not. Numbering starts at 1, the first group that MergeListsByGroup looks at.
      if (continues) {
        list.group = previous->group;
        list.wordId = previous->wordId;
      } else {
        list.group = previous == nullptr ? 1 : previous->group + 1;
      }
    }
  }
  // Second list: a new group with every new word id.
  {
    ReferenceWordEntryList& entries = SecondList();
    const std::uint64_t few = entries.Count() < 10;
    for (std::uint64_t i = 0; i < entries.Count(); ++i) {
      ReferenceWordEntry& e = entries[i];
      const std::uint64_t w = SecondListWeight(e);
      // Entries with a second value below 10, or all entries of a list shorter than 10, may cost
      // five times the limit. With limit 1000 and weight 5, 400 ids cost 2000 and load under this
      // wider rule alone.
      const bool within = CostWithin(e.idCount, w, limit) ||
                          ((e.secondValue < 10 || few) && CostWithin(e.idCount, w, Times5(limit)));
      if (e.excluded != 0 || !within) continue;
      e.excluded = 1;
      ReferenceIdListArray& lists = m_lists[1];
      const ReferenceIdList* previous = lists.IsEmpty() ? nullptr : &lists[lists.Count() - 1];
      ReferenceIdList& list = AppendList(1, e.idCount, e.idOffset, e.subIdOffset);
      list.wordId = e.groupValue;
      list.secondValue = e.secondValue;
      list.firstValue = e.tokenText.GetCharLength();
      if (previous == nullptr) {
        list.group = 1;
      } else {
        // Compared with the previous list alone, so a word id that returns later opens another
        // group: ids 7, 7, 9, 7 give groups 1, 1, 2, 3.
        list.group = previous->wordId == e.groupValue ? previous->group : previous->group + 1;
      }
    }
  }
  // Third list: the group is the entry's first value (at most 3); marker
  // words get 5 until the others show which group they join.
  {
    bool markers = false;
    std::int64_t lastValue = -1;
    for (std::uint64_t i = 0; i < m_thirdList.Count(); ++i) {
      ReferenceWordEntry& e = m_thirdList[i];
      if (e.excluded != 0 || !CostWithin(e.idCount, m_ui64ThirdListWeight, limit)) continue;
      e.excluded = 1;
      ReferenceIdList& list = AppendList(2, e.idCount, e.idOffset, e.subIdOffset);
      list.wordId = e.groupValue;
      list.secondValue = e.tokenValue;
      list.firstValue = e.tokenText.GetCharLength();
      if (IsMarkerText(e.tokenText)) {
        list.group = kMarkerGroup;
        markers = true;
      } else {
        // First values of 3 and above share group 3. A negative first value, as AddWord sets,
        // gives a negative group, which both merges pass over.
        list.group = e.sourceIndex < kMaxThirdGroup ? e.sourceIndex : kMaxThirdGroup;
        lastValue = e.sourceIndex;
      }
    }
    ReferenceIdListArray& lists = m_lists[2];
    // Marker lists are given a group of their own only when all other lists share one group equal
    // to the last first value seen.
    if (markers && lastValue >= 0 && static_cast<std::uint64_t>(lastValue) < lists.Count()) {
      bool same = true;
      for (std::uint64_t k = 0; k < lists.Count() && same; ++k) {
        same = lists[k].group == kMarkerGroup || lists[k].group == lastValue;
      }
      if (same) {
        for (std::uint64_t k = 0; k < lists.Count(); ++k) {
          // The new group differs from that of the words (1 beside group 0, otherwise 0), so
          // MergeAllGroups sees two groups to compare instead of one.
          if (lists[k].group == kMarkerGroup) lists[k].group = lastValue == 0 ? 1 : 0;
        }
      }
    }
  }
  if (!includeRecords) return;
  OwnedPointerList<CachedIdRecord>& records = IdRecords();
  const bool lenient = records.Count() < 6 || flag;
  for (std::uint64_t i = 0; i < records.Count(); ++i) {
    CachedIdRecord& r = records[i];
    // With weight 20 and a record limit of 1000, the strict rule admits 10 ids (cost 200) and the
    // lenient one 50 (cost 1000).
    const bool within = CostWithin(r.record.count, m_ui64IdRecordWeight, recordLimit / 5) ||
                        (lenient && CostWithin(r.record.count, m_ui64IdRecordWeight, recordLimit));
    if (r.excluded != 0 || !within) continue;
    r.excluded = 1;
    ReferenceIdList& list = AppendList(3, r.record.count, r.record.list1, r.record.list2);
    // Read after the append, so the record lists are numbered from 1 and each has a group of its
    // own.
    list.group = static_cast<std::int64_t>(m_lists[3].Count());
    list.secondValue = r.value;
  }
}

void ReferenceIdSearch::MergeListsByGroup(const ReferenceIdListArray& source,
                                          ReferenceIdListArray& output) {
  // `output` must not be the array passed as `source`, which would be emptied here before it is
  // read.
  output.Clear();
  std::int64_t largest = 0;
  for (std::uint64_t i = 0; i < source.Count(); ++i) {
    if (source[i].group > largest) largest = source[i].group;
  }
  // Starts at 1, so lists in group 0 or below take no part.
  for (std::int64_t g = 1; g <= largest; ++g) {
    std::uint64_t n = 0;
    for (std::uint64_t i = 0; i < source.Count(); ++i) n += source[i].group == g ? 1 : 0;
    // A group with one list has nothing to compare, and one with more than 10 lists is left out
    // altogether.
    if (n >= 2 && n <= 10) MergeGroupLists(source, output, g, n);
  }
}

void ReferenceIdSearch::MergeGroupLists(const ReferenceIdListArray& source,
                                        ReferenceIdListArray& output, std::int64_t group,
                                        std::uint64_t listCount) {
  std::vector<const ReferenceIdList*> lists;
  for (std::uint64_t i = 0; i < source.Count() && lists.size() < listCount; ++i) {
    if (source[i].group == group) lists.push_back(&source[i]);
  }
  if (lists.size() < 2) return;
  const std::uint64_t first = output.Count();
  // One list fewer than was merged: the first takes pairs held by two lists, the next those held
  // by three, and so on.
  for (std::size_t j = 0; j + 1 < lists.size(); ++j) output.AppendNew().group = group;
  const std::uint64_t last = output.Count();
  WalkTogether(lists, [&](std::size_t k, std::uint64_t i, const std::vector<std::uint64_t>& cursor,
                          const std::vector<std::uint64_t>& end) {
    const std::uint32_t a = lists[k]->A(i);
    const std::uint32_t b = lists[k]->B(i);
    // A pair was recorded when the first list holding it was visited, so later sightings are
    // dropped. That first visit counts all later lists, which makes its count complete.
    if (AnyHoldsPair(output, first, last, a, b)) return true;
    std::uint64_t c = 1;
    for (std::size_t m = k + 1; m < lists.size(); ++m) {
      if (RunHoldsB(*lists[m], cursor[m], end[m], b)) ++c;
    }
    if (c < 2) return true;
    // For three lists, a pair found in the first and the third has c = 2 and goes to
    // output[first]; one found in all three goes to output[first + 1].
    ReferenceIdList& target = output[first + c - 2];
    target.AppendPair(a, b);
    // Once one target reaches the limit the whole walk for this group ends, so the other targets
    // may be incomplete as well.
    return target.Count() < kMergeListLimit;
  });
}

void ReferenceIdSearch::MergeAllGroups() {
  const ReferenceIdListArray& source = m_lists[2];
  bool present[4] = {};
  std::int64_t lowest = -1;
  std::uint64_t distinct = 0;
  std::vector<const ReferenceIdList*> lists;
  for (std::uint64_t i = 0; i < source.Count(); ++i) {
    const std::int64_t g = source[i].group;
    // Leaves out negative groups and marker lists still in group 5, both of which would index
    // outside `present`.
    if (g < 0 || g > kMaxThirdGroup) continue;
    lists.push_back(&source[i]);
    if (!present[g]) ++distinct;
    present[g] = true;
    if (lowest < 0 || g < lowest) lowest = g;
  }
  if (distinct < 2) return;
  // Results are appended after what m_mergeResult already holds; clearing it is up to the caller.
  const std::uint64_t first = m_mergeResult.Count();
  for (std::uint64_t j = 0; j + 1 < distinct; ++j) m_mergeResult.AppendNew();
  const std::uint64_t last = m_mergeResult.Count();
  WalkTogether(lists, [&](std::size_t k, std::uint64_t i, const std::vector<std::uint64_t>& cursor,
                          const std::vector<std::uint64_t>& end) {
    const std::uint32_t a = lists[k]->A(i);
    const std::uint32_t b = lists[k]->B(i);
    if (lists[k]->group > lowest && AnyHoldsPair(m_mergeResult, first, last, a, b)) return true;
    // Groups are counted here, not lists. With lists in groups 0, 0 and 2, a pair in both lists of
    // group 0 counts 1 and is dropped, while a pair in one of them and in group 2 counts 2.
    bool groups[4] = {};
    groups[lists[k]->group] = true;
    for (std::size_t m = k + 1; m < lists.size(); ++m) {
      if (RunHoldsB(*lists[m], cursor[m], end[m], b)) groups[lists[m]->group] = true;
    }
    const std::uint64_t c = groups[0] + groups[1] + groups[2] + groups[3];
    // The count cannot exceed `distinct`, so the index stays within the distinct - 1 lists
    // appended above. Unlike MergeGroupLists, this walk has no size limit.
    if (c >= 2) m_mergeResult[first + c - 2].AppendPair(a, b);
    return true;
  });
}

}  // namespace QV
