// IdSet: the working object with which a processing call tests pieces of an
// address against the main reference file of one country. Texts are looked
// up in the file's three key indexes; a found key yields a key record whose
// ids (ascending) are held in an entry; the set narrows such lists against
// each other and against the ids derived from a postal code ("own ids"),
// and reports a single found id as its id text ("§4711_").
//
//     IdSet set(allocator, DatabaseTables{allocator, &file, cache}, Country::kGBR);
//     UniString postal = ...;               // normalised in place
//     if (set.LoadFromText(postal)) { ... set.OwnIds() ... }
//     UniString street = ...;
//     if (set.LoadKind(street, 1) && set.IntersectOwnWithKind(1)) { ... set.Result(1) ... }
//
// Entries: 0 postal code, 1-3 kinds, 4 compound, 5-7 results of kinds 1-3.
// Kind arguments outside 1-3 answer false where a kind is validated, and
// act as kind 3 elsewhere.
//
// Errors: lookups that find nothing answer false; checked table reads raise
// AssertException, read failures FileException, a list that cannot grow
// OutOfMemoryException (the lists keep what they held).
//
// Thread-safety: one set per processing call and thread; the file's tables
// are shared read-only.

#ifndef QV_REFDATA_IDSET_H
#define QV_REFDATA_IDSET_H

#include <cstdint>

#include "refdata/DatabaseTables.h"
#include "text/UniString.h"

namespace QV {

struct IdSetEntry {
  explicit IdSetEntry(ZBRL::Allocator* allocator)
      : ids(allocator, 1), linkedIds(allocator, 1), key(allocator) {}
  IdSetEntry(const IdSetEntry&) = delete;
  IdSetEntry& operator=(const IdSetEntry&) = delete;

  // Record number 0, key and both lists emptied; the key record stays.
  void Clear();

  RangeBuffer<StoredId> ids;
  RangeBuffer<StoredId> linkedIds;
  UniString key;
  std::uint32_t recordNumber = 0;
  std::uint32_t keyRecord[4] = {};  // head word, id count, ids offset, linked-ids offset
};

class IdSet {
 public:
  static constexpr std::uint32_t kMaxKindIds = 5000;
  static constexpr std::uint64_t kMaxOwnIds = 10000;
  static constexpr std::uint64_t kMaxPostalChanges = 500;

  IdSet(ZBRL::Allocator* allocator, const DatabaseTables& tables, std::int32_t country);
  ~IdSet() = default;
  IdSet(const IdSet&) = delete;
  IdSet& operator=(const IdSet&) = delete;

  IdSetEntry& PostalCode() { return m_entries[0]; }
  IdSetEntry& Kind(int kind) { return m_entries[KindIndex(kind)]; }
  IdSetEntry& Compound() { return m_entries[4]; }
  IdSetEntry& Result(int kind) { return m_entries[KindIndex(kind) + 4]; }
  const RangeBuffer<StoredId>& OwnIds() const { return m_ownIds; }
  const UniString& IdText() const { return m_idText; }

  bool FindFirstInKind(int kind);
  bool FindFirstCommon(int a, int b);
  bool IntersectOwnWithKind(int kind);
  void IntersectIdsWithEntry(IdSetEntry& destination, const RangeBuffer<StoredId>& list,
                             const IdSetEntry& other);
  void IntersectEntries(IdSetEntry& destination, const IdSetEntry& source,
                        const IdSetEntry& other);
  bool CombineKinds(int a, int b);
  void ClearEntry(IdSetEntry& entry) { entry.Clear(); }
  void ClearKindEntry(int kind) { Kind(kind).Clear(); }
  void CopyIntoKind(int kind, const IdSetEntry& source);
  void SetIdText(StoredId id);
  void PrependIdText(UniString& text) const { text.PrependN(m_idText, -1); }

  // Loaders; each normalises its text in place (upper case, no blanks).
  bool LoadKind(UniString& text, int kind);
  bool LoadFromText(UniString& text);
  void BuildOwnIds(const IdSetEntry& entry);
  bool LoadCompound(UniString& text, bool withIdText);
  bool LoadCompoundForKind(const UniString& text, int kind);

 private:
  static int KindIndex(int kind) { return kind == 1 ? 1 : kind == 2 ? 2 : 3; }
  // Finds `text` in key index k; the record number or 0.
  std::uint32_t Find(int k, const UniString& text) const;
  // Record number, key and key record of entry e from index k's record r.
  void ReadKeyRecord(IdSetEntry& e, int k, std::uint32_t r, const UniString& text);
  // ReadKeyRecord, then both lists of the record; false (lists released)
  // for a record without ids.
  bool ReadBothLists(IdSetEntry& e, int k, std::uint32_t r, const UniString& text);
  // Appends the ids common to ascending p and q to `destination`.
  static void Merge(const StoredId* p, std::uint64_t np, const StoredId* q, std::uint64_t nq,
                    RangeBuffer<StoredId>& destination);
  // Merges a sorted copy of `list` with the other entry's ids.
  void MergeSortedCopy(const RangeBuffer<StoredId>& list, const IdSetEntry& other,
                       IdSetEntry& destination);

  ZBRL::Allocator* m_allocator;
  DatabaseTables m_tables;
  std::int32_t m_country;
  IdSetEntry m_entries[8];
  UniString m_idText;
  RangeBuffer<StoredId> m_ownIds;
};

}  // namespace QV

#endif  // QV_REFDATA_IDSET_H
