// The matcher's reads of the US reference data: the typed reads of a table
// view into caller buffers, word lists and byte lists; the record readers
// and keyed lookups of UsTableAccess; and the sorted-id-list helpers.
//
//     UsTableAccess t{allocator, database, cache};
//     UsZipRecord zip;
//     t.ReadZipRecord(zip, t.FindText(UsTableRoles::kZipIndex, "62701"));
//     UsWordList ids(allocator);
//     t.ReadRecordIdList(0, zip.idCount, zip.idListOffset, ids, false);
//
// Every multi-byte value of the tables is big-endian; word lists keep the
// words as stored. Reference ids and record numbers are 1-based, 0 none.
//
// Failures: a read outside its view throws AssertException with the failed
// condition (the whole range is checked for every read); a refused
// allocation throws OutOfMemoryException; file reads throw FileException.
// Keyed lookups report absence as 0.
//
// Thread-safety: the views are read-only and shared; a UsTableAccess, its
// lists and the cache belong to one request.

#ifndef QV_USA_MATCHER_USTABLEACCESS_H
#define QV_USA_MATCHER_USTABLEACCESS_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "refdata/ArrayView.h"
#include "refdata/LookupString.h"
#include "refdata/UsDatabaseFile.h"
#include "usa/ByteString.h"

namespace QV {

// Words read from a table: one word in the inline room, more in the array,
// or a pointer into an in-memory table.
struct UsWordList {
  explicit UsWordList(ZBRL::Allocator* allocator) : m_pAllocator(allocator), Words(allocator, 1) {}
  UsWordList(const UsWordList&) = delete;
  UsWordList& operator=(const UsWordList&) = delete;

  // Word i in host order (i below Count()).
  std::uint32_t Value(std::uint64_t i) const { return IdValue(First[i]); }
  std::uint64_t Count() const { return WordCount; }

  ZBRL::Allocator* m_pAllocator;
  StoredId InlineRoom[2] = {};
  ZBRL::GrowableBuffer<StoredId> Words;
  std::uint64_t WordCount = 0;
  const StoredId* First = nullptr;
};

// Bytes read from a table, likewise.
struct UsByteList {
  explicit UsByteList(ZBRL::Allocator* allocator) : m_pAllocator(allocator), Bytes(allocator, 1) {}
  UsByteList(const UsByteList&) = delete;
  UsByteList& operator=(const UsByteList&) = delete;

  ZBRL::Allocator* m_pAllocator;
  std::uint8_t InlineRoom[8] = {};
  ZBRL::GrowableBuffer<std::uint8_t> Bytes;
  std::uint64_t ByteCount = 0;
  const std::uint8_t* First = nullptr;
};

namespace UsTableView {

// n bytes at `index`: a pointer into the in-memory table, or (through the
// file, or when `align4` is asked and the bytes are not 4-byte aligned)
// into `buffer` of at least n bytes. n = 0 reads and checks nothing and
// gives `buffer`.
const std::uint8_t* ReadBytes(ContextCache* cache, const ByteView& view, std::uint64_t index,
                              std::uint64_t n, std::uint8_t* buffer, bool align4);
// n bytes (a multiple of 4: "(kstNumElements & 3) == 0") at `index` copied
// into the list (the inline room for one word).
void ReadWordRange(ContextCache* cache, const ByteView& view, std::uint64_t index,
                   std::uint64_t n, UsWordList& out);
// The same, but an in-memory, 4-byte aligned table is referred to in place.
void ReadWordRangeInPlace(ContextCache* cache, const ByteView& view, std::uint64_t index,
                          std::uint64_t n, UsWordList& out);
// n bytes copied into the list, with a terminating zero after them when
// `terminate` (not counted).
void ReadTextRange(ContextCache* cache, const ByteView& view, std::uint64_t index,
                   std::uint64_t n, UsByteList& out, bool terminate);
// n bytes: in place when the table is in memory, else copied.
void ReadByteRange(ContextCache* cache, const ByteView& view, std::uint64_t index,
                   std::uint64_t n, UsByteList& out);

}  // namespace UsTableView

// A ZIP record (16 bytes): the first word as stored (its first byte the
// kind), then the id count (its low 24 bits) and the three further words.
struct UsZipRecord {
  std::uint32_t firstWord = 0;  // host order
  std::uint32_t count = 0;      // 1 once read
  std::uint32_t idCount = 0;
  std::uint32_t secondListOffset = 0;
  std::uint32_t idListOffset = 0;
  std::uint32_t fourthWord = 0;
  std::uint8_t Kind() const { return static_cast<std::uint8_t>(firstWord >> 24); }
  std::uint32_t Class() const { return firstWord & 0xFFFFFF; }
};

// A street-key record (14 bytes).
struct UsStreetKeyRecord {
  std::uint8_t zero = 0;
  std::uint32_t idCount = 0;
  std::uint32_t count = 0;  // 1 once read
  std::uint32_t idListOffset = 0;
  std::uint32_t second = 0;
  std::uint32_t secondListOffset = 0;
};

// A city record (12 bytes).
struct UsCityRecord {
  std::uint8_t kind = 0;
  std::uint32_t idCount = 0;
  std::uint32_t idListOffset = 0;
  std::uint32_t bitmapOffset = 0;
};

// A 16-byte alias group of the street-alias database (in the city record
// table): its number of alias ids and the data-table offset of their list.
struct UsAliasGroupRecord {
  std::uint32_t idCount = 0;
  std::uint32_t idListOffset = 0;
};

// The expanded 32-byte street record.
struct StreetRecord {
  std::uint32_t namesOffset = 0;
  std::uint32_t namesLength = 0;
  std::uint32_t nameCount = 0;
  std::uint32_t listOffset[5] = {};
  std::uint32_t listBytes[5] = {};
  std::uint32_t further = 0;
};

struct UsTableAccess {
  ZBRL::Allocator* m_pAllocator = nullptr;
  const UsDatabaseFile* m_pDatabase = nullptr;
  ContextCache* m_pCache = nullptr;

  // The database is there and its header was read and accepted.
  bool IsUsable() const;
  // The header's data version (0 without a usable database).
  std::uint32_t DataVersion() const;
  ByteView Table(int table) const { return m_pDatabase->View<std::uint8_t>(table); }

  void ReadZipRecord(UsZipRecord& out, std::uint32_t number) const;
  void ReadStreetKeyRecord(UsStreetKeyRecord& out, std::uint32_t number) const;
  void ReadCityRecord(UsCityRecord& out, std::uint32_t number) const;
  void ReadAliasGroupRecord(UsAliasGroupRecord& out, std::uint32_t number) const;
  // ReadStreetRecord: id 0 gives zeros.
  StreetRecord ReadStreetRecord(std::uint32_t id) const;
  // The id list of a record: idCount + (extraWords - 1) words at `offset`
  // (copied); with extra words and `sort`, sorted ascending and cut back to
  // the idCount smallest.
  void ReadRecordIdList(std::uint32_t extraWords, std::uint32_t idCount, std::uint32_t offset,
                        UsWordList& out, bool sort) const;
  // Lookup string `id` of a text family (table 21-27) as Latin-1.
  ByteString ReadText(int slotTable, std::uint32_t id) const;
  // The number of slots of a text family.
  std::uint64_t SlotCount(int slotTable) const;

  // A key of one of the indexes (0 when absent, unusable or empty).
  std::uint32_t FindText(int index, const ByteString& key) const;
  // The same for the `length` bytes at `key` (Latin-1; the key ends at a
  // zero byte among them). No allocation.
  std::uint32_t FindBytes(int index, const char* key, std::uint32_t length) const;
  // number + "_" + text without blanks (cut so that the key has at most 28
  // characters with the "#") + "#"; 0 for an empty text or number 0.
  std::uint32_t FindZipKey(const ByteString& text, std::uint32_t number) const;
  std::uint32_t FindStreetKey(const ByteString& text, std::uint32_t number) const;
};

// -1, 0, 1 by the big-endian values of two stored words.
int CompareBigEndianU32(const void* a, const void* b);
// Position of `value` (host order) in the ascending list's window
// [first, end), counted from first; -1 when absent or the window is empty.
std::int64_t FindBigEndianId(std::uint32_t value, const StoredId* list, std::int64_t first,
                             std::int64_t end);
// The ids common to two ascending lists, in host order, into `target`.
void IntersectIdLists(ZBRL::GrowableBuffer<std::uint32_t>& target, const StoredId* a,
                      std::uint64_t countA, const StoredId* b, std::uint64_t countB);

}  // namespace QV

#endif  // QV_USA_MATCHER_USTABLEACCESS_H
