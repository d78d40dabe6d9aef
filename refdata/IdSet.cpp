// IdSet: searches, set operations and loaders.

#include "refdata/IdSet.h"

#include <algorithm>

#include "base/GrowableBuffer.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Binary search of x (by numeric value, hit on equal stored words).
bool Contains(const RangeBuffer<StoredId>& list, StoredId x) {
  // The search keeps to the half-open range [lo, hi) and needs `list` in ascending order of
  // IdValue. An empty list gives false at once.
  std::uint64_t lo = 0;
  std::uint64_t hi = list.Count();
  const std::uint32_t value = IdValue(x);
  while (lo < hi) {
    const std::uint64_t probe = (lo + hi) / 2;
    const StoredId at = list[probe];
    if (at == x) return true;
    // An entry of equal value but a different stored word is no hit; the search then goes on to
    // its right.
    if (IdValue(at) <= value) {
      lo = probe + 1;
    } else {
      hi = probe;
    }
  }
  return false;
}

// Changes the caller's text: the key lookups are made with upper-case text without spaces.
void Normalize(UniString& text) {
  if (text.GetClassFlags() & CC_LOWER) text.ToUpper();
  if (text.FindChar(' ', 0) >= 0) text.RemoveCodePoint(' ');
}

// Turns the marker for an absent list into offset 0.
std::uint32_t ListOffset(std::uint32_t stored) { return stored == kNoListOffset ? 0 : stored; }

// A set of ids for the near-linear build of the own ids: open addressing
// over 16,384 slots (the own ids hold at most 10,000).
class SeenIds {
 public:
  // Only the `m_used` marks are zeroed. A key slot is read only once its mark is set, so the keys
  // need no initial value and any id, 0 included, can be stored.
  explicit SeenIds(ZBRL::Allocator* allocator) : m_keys(allocator, 0), m_used(allocator, 0) {
    m_keys.ReserveExactly(kSlots);
    m_used.ReserveExactly(kSlots);
    m_keys.SetCount(kSlots);
    m_used.SetCount(kSlots);
    for (std::uint64_t i = 0; i < kSlots; ++i) m_used[i] = 0;
  }
  // True when `id` was new (and is now in the set).
  bool Insert(StoredId id) {
    // The top 14 bits of the product pick one of the 16,384 slots: value 1 gives slot 10125.
    // Collisions move on to the next slot and wrap at the end. The loop has no exit for a full
    // table, so it relies on the caller's limit on ids to leave free slots.
    std::uint32_t h = IdValue(id) * 2654435761u;
    for (std::uint64_t probe = h >> 18;; probe = (probe + 1) & (kSlots - 1)) {
      if (m_used[probe] == 0) {
        m_used[probe] = 1;
        m_keys[probe] = id;
        return true;
      }
      if (m_keys[probe] == id) return false;
    }
  }

 private:
  static constexpr std::uint64_t kSlots = 16384;
  ZBRL::GrowableBuffer<StoredId> m_keys;
  ZBRL::GrowableBuffer<std::uint8_t> m_used;
};

}  // namespace

// `keyRecord` is not touched, so its words still describe the record read before.
void IdSetEntry::Clear() {
  recordNumber = 0;
  key.AssignOrClear(UniString());
  linkedIds.Clear();
  ids.Clear();
}

IdSet::IdSet(ZBRL::Allocator* allocator, const DatabaseTables& tables, std::int32_t country)
    : m_allocator(allocator),
      m_tables(tables),
      m_country(country),
      m_entries{IdSetEntry(allocator), IdSetEntry(allocator), IdSetEntry(allocator),
                IdSetEntry(allocator), IdSetEntry(allocator), IdSetEntry(allocator),
                IdSetEntry(allocator), IdSetEntry(allocator)},
      m_idText(allocator),
      m_ownIds(allocator, 1) {}

// Builds the key prefix for one id: value 123 gives "§123_". LoadCompound puts it in front of the
// text it looks up.
void IdSet::SetIdText(StoredId id) {
  m_idText.AssignNumber(IdValue(id));
  m_idText.PrependUtf16N(u"\u00A7", 1);
  m_idText.AppendCodePoint('_');
}

bool IdSet::FindFirstInKind(int kind) {
  if (kind < 1 || kind > 3 || m_ownIds.Count() == 0) return false;
  const RangeBuffer<StoredId>& list = Kind(kind).ids;
  // The first hit in the order of the own ids wins, not the lowest value. Without a hit the id
  // text stays as it was.
  for (std::uint64_t i = 0; i < m_ownIds.Count(); ++i) {
    if (Contains(list, m_ownIds[i])) {
      SetIdText(m_ownIds[i]);
      return true;
    }
  }
  return false;
}

bool IdSet::FindFirstCommon(int a, int b) {
  if (a < 1 || a > 3 || b < 1 || b > 3 || a == b) return false;
  const RangeBuffer<StoredId>& A = Kind(a).ids;
  const RangeBuffer<StoredId>& B = Kind(b).ids;
  // Walking the shorter list and searching the longer one keeps the number of binary searches low.
  const RangeBuffer<StoredId>& iterated = A.Count() < B.Count() ? A : B;
  const RangeBuffer<StoredId>& searched = A.Count() < B.Count() ? B : A;
  for (std::uint64_t i = 0; i < iterated.Count(); ++i) {
    if (Contains(searched, iterated[i])) {
      // The id text is set only when the walked list has a single id, since then no other id can
      // be common. With more ids the first hit answers true without settling which one is meant.
      if (iterated.Count() == 1) SetIdText(iterated[i]);
      return true;
    }
  }
  return false;
}

// Intersects two lists in one pass; both must ascend by IdValue. Values 3, 5, 9 and 5, 9, 12 give
// 5, 9. Matches are by value, and the word stored is the one from `p`. The destination is appended
// to, so a caller wanting a fresh result clears it first.
void IdSet::Merge(const StoredId* p, std::uint64_t np, const StoredId* q, std::uint64_t nq,
                  RangeBuffer<StoredId>& destination) {
  std::uint64_t i = 0, j = 0;
  while (i < np && j < nq) {
    const std::uint32_t a = IdValue(p[i]);
    const std::uint32_t b = IdValue(q[j]);
    if (a < b) {
      ++i;
    } else if (a > b) {
      ++j;
    } else {
      destination.Append(p[i]);
      ++i;
      ++j;
    }
  }
}

void IdSet::MergeSortedCopy(const RangeBuffer<StoredId>& list, const IdSetEntry& other,
                            IdSetEntry& destination) {
  // Besides saving work, this keeps `&sorted[0]` below from being taken on an empty buffer.
  if (list.Count() == 0 || other.ids.Count() == 0) return;
  ZBRL::GrowableBuffer<StoredId> sorted(m_allocator, 0);
  sorted.ReserveExactly(list.Count());
  // Sorting a copy leaves `list` in its own order, which FindFirstInKind depends on for the own
  // ids.
  for (std::uint64_t i = 0; i < list.Count(); ++i) sorted.Append(&list[i]);
  std::sort(&sorted[0], &sorted[0] + sorted.Count(),
            [](StoredId x, StoredId y) { return IdValue(x) < IdValue(y); });
  Merge(&sorted[0], sorted.Count(), other.ids.Data(), other.ids.Count(), destination.ids);
}

// The result entry is replaced even when nothing is common, so an earlier result for this kind
// never survives the call.
bool IdSet::IntersectOwnWithKind(int kind) {
  IdSetEntry& result = Result(kind);
  result.Clear();
  MergeSortedCopy(m_ownIds, Kind(kind), result);
  return result.ids.Count() != 0;
}

void IdSet::IntersectIdsWithEntry(IdSetEntry& destination, const RangeBuffer<StoredId>& list,
                                  const IdSetEntry& other) {
  MergeSortedCopy(list, other, destination);
}

// Both id lists must already be ascending, as no sorted copy is made; the destination is not
// cleared.
void IdSet::IntersectEntries(IdSetEntry& destination, const IdSetEntry& source,
                             const IdSetEntry& other) {
  Merge(source.ids.Data(), source.ids.Count(), other.ids.Data(), other.ids.Count(),
        destination.ids);
}

bool IdSet::CombineKinds(int a, int b) {
  if (a < b) {
    IdSetEntry& target = Result(b);
    target.Clear();
    // An earlier result for `a` is preferred, so calls can be chained: (1, 2) and then (2, 3)
    // leaves in Result(3) the ids common to all three kinds. If the first call found nothing, the
    // second starts from the plain Kind(2) list.
    const IdSetEntry& source = Result(a).ids.Count() != 0 ? Result(a) : Kind(a);
    IntersectEntries(target, source, Kind(b));
    return target.ids.Count() != 0;
  }
  IdSetEntry& target = Result(a);
  target.Clear();
  // The target is already cleared here, so this false leaves Result(a) empty. Going from a higher
  // to a lower kind intersects the plain lists only while `b` has no result yet.
  if (Result(b).ids.Count() != 0) return false;
  IntersectEntries(target, Kind(a), Kind(b));
  return target.ids.Count() != 0;
}

void IdSet::CopyIntoKind(int kind, const IdSetEntry& source) {
  IdSetEntry& target = Kind(kind);
  // Copying an entry onto itself would clear the lists before they are read.
  if (&target == &source) return;
  target.ids.Clear();
  target.linkedIds.Clear();
  for (std::uint64_t i = 0; i < source.ids.Count(); ++i) target.ids.Append(source.ids[i]);
  for (std::uint64_t i = 0; i < source.linkedIds.Count(); ++i) {
    target.linkedIds.Append(source.linkedIds[i]);
  }
  target.key.AssignOrClear(source.key);
  target.recordNumber = source.recordNumber;
  for (int w = 0; w < 4; ++w) target.keyRecord[w] = source.keyRecord[w];
}

std::uint32_t IdSet::Find(int k, const UniString& text) const {
  if (text.IsEmpty() || text.GetCharLength() > kMaxKeyBytes) return 0;
  return m_tables.file->Index(k).FindText(m_tables.cache, text);
}

void IdSet::ReadKeyRecord(IdSetEntry& e, int k, std::uint32_t r, const UniString& text) {
  e.recordNumber = r;
  // `text` may be the entry's own key; it is then already in place.
  if (&text != &e.key) e.key.AssignOrClear(text);
  const RecordBytes<16> record =
      m_tables.file->View<RecordBytes<16>>(16 + k).GetElement(m_tables.cache, r);
  e.keyRecord[0] = record.U32(0);
  e.keyRecord[1] = record.U32(4);
  e.keyRecord[2] = ListOffset(record.U32(8));
  e.keyRecord[3] = ListOffset(record.U32(12));
}

bool IdSet::ReadBothLists(IdSetEntry& e, int k, std::uint32_t r, const UniString& text) {
  ReadKeyRecord(e, k, r, text);
  const std::uint32_t count = e.keyRecord[1];
  // The key exists but has no ids: the answer is false, though `recordNumber` and `key` are set.
  if (count == 0) {
    e.linkedIds.ReleaseStorage();
    e.ids.ReleaseStorage();
    return false;
  }
  m_tables.ReadIds(e.keyRecord[3], count, e.linkedIds);
  m_tables.ReadIds(e.keyRecord[2], count, e.ids);
  return true;
}

bool IdSet::LoadKind(UniString& text, int kind) {
  if (kind < 1 || kind > 3) return false;
  Normalize(text);
  if (text.GetCharLength() > 21) text.Truncate(21);
  std::uint32_t r = Find(0, text);
  if (r == 0) {
    // The second try uses the filtered text, which then stays in `text` and becomes the entry's
    // key if it is found.
    text.ApplyFilterPass(11);
    r = Find(0, text);
  }
  IdSetEntry& e = Kind(kind);
  if (r == 0) {
    e.Clear();
    return false;
  }
  ReadKeyRecord(e, 0, r, text);
  const std::uint32_t count = e.keyRecord[1];
  // Too many ids count as a failure like none at all, but unlike a missing key this keeps the
  // record number and key.
  if (count == 0 || count > kMaxKindIds) {
    e.linkedIds.Clear();
    e.ids.Clear();
    return false;
  }
  m_tables.ReadIds(e.keyRecord[2], count, e.ids);
  // A single id is unambiguous, so its text is made ready for a later LoadCompound.
  if (count == 1) SetIdText(e.ids[0]);
  return true;
}

bool IdSet::LoadFromText(UniString& text) {
  Normalize(text);
  IdSetEntry& e = PostalCode();
  const std::uint32_t r = Find(1, text);
  if (r == 0) {
    // Only the record number marks the miss; the entry's lists and the own ids keep their earlier
    // contents.
    e.recordNumber = 0;
    return false;
  }
  if (!ReadBothLists(e, 1, r, text)) return false;
  BuildOwnIds(e);
  return true;
}

void IdSet::BuildOwnIds(const IdSetEntry& e) {
  m_ownIds.Clear();
  const std::uint64_t n = e.linkedIds.Count();
  if (n == 0) return;
  std::uint64_t changes = 0;
  for (std::uint64_t j = 1; j < e.ids.Count() && j < n; ++j) {
    // Counts the switches between neighbouring ids, not the distinct ids: 7, 7, 9, 9, 7 gives 2.
    // Above the limit the own ids stay empty.
    if (e.ids[j] != e.ids[j - 1]) ++changes;
  }
  if (changes > kMaxPostalChanges) return;
  SeenIds seen(m_allocator);
  RangeBuffer<StoredId> list(m_allocator, 1);
  for (std::uint64_t k = 0; k < n && m_ownIds.Count() < kMaxOwnIds; ++k) {
    const std::uint32_t linked = IdValue(e.linkedIds[k]);
    // A zero link is skipped, whereas a record with count 0 below ends the whole walk.
    if (linked == 0) continue;
    const IdRecord record = m_tables.ReadIdRecord(linked);
    if (record.count == 0) break;
    m_tables.ReadIdList1(record, list);
    for (std::uint64_t i = 0; i < list.Count() && m_ownIds.Count() < kMaxOwnIds; ++i) {
      // Ids are kept in the order they are first met, so the own ids are not sorted.
      if (seen.Insert(list[i])) m_ownIds.Append(list[i]);
    }
  }
  list.ReleaseStorage();
}

bool IdSet::LoadCompound(UniString& text, bool withIdText) {
  Normalize(text);
  if (withIdText) {
    text.PrependN(m_idText, -1);
    // For Japan a key that became too long with the prefix is cut to fit; for other countries Find
    // answers 0 for it.
    if (m_country == Country::kJPN && text.GetCharLength() > kMaxKeyBytes) {
      text.Truncate(kMaxKeyBytes);
    }
  }
  std::uint32_t r = Find(2, text);
  if (r == 0 && (m_country == Country::kGBR || m_country == Country::kUSA)) {
    // The retry works on a copy cut to 12 characters: the first 4 are kept, vowels are removed
    // from the rest and the filter is applied. Any id prefix counts among these characters.
    UniString reduced(text);
    if (reduced.GetCharLength() > 12) reduced.Truncate(12);
    if (reduced.GetCharLength() > 4) {
      UniString tail = UniString::ConstructSubstring(
          reduced, 4, static_cast<std::int32_t>(reduced.GetCharLength()) - 4);
      reduced.Truncate(4);
      for (char vowel : {'A', 'E', 'I', 'O', 'U'}) tail.RemoveCodePoint(vowel);
      tail.ApplyFilterPass(11);
      reduced.Append(tail);
    }
    // An odd length loses its last character: 9 becomes 8.
    if (reduced.GetCharLength() % 2 == 1) {
      reduced.Truncate(static_cast<std::int32_t>(reduced.GetCharLength()) - 1);
    }
    r = Find(2, reduced);
  }
  IdSetEntry& e = Compound();
  if (r == 0) {
    e.recordNumber = 0;
    return false;
  }
  // The entry's key is the unreduced `text`, even when the reduced form was the one found.
  return ReadBothLists(e, 2, r, text);
}

bool IdSet::LoadCompoundForKind(const UniString& text, int kind) {
  const RangeBuffer<StoredId>& candidates =
      Result(kind).ids.Count() != 0 ? Result(kind).ids : Kind(kind).ids;
  // The candidates may be replaced by nothing here: the compound entry is
  // another entry.
  for (std::uint64_t i = 0; i < candidates.Count(); ++i) {
    SetIdText(candidates[i]);
    // LoadCompound changes its argument, so each candidate needs a fresh copy; otherwise the
    // prefixes would pile up. On success the id text is left at the candidate that matched.
    UniString copy(text);
    if (LoadCompound(copy, true)) return true;
  }
  return false;
}

}  // namespace QV
