// DatabaseTables: the typed reader of the id tables of a country's main
// reference file: id records (up to three parallel id lists), reference
// records (two id lists and a run of bytes), the id table and the
// reference bytes.
//
//     DatabaseTables tables{allocator, &file, cache};
//     IdRecord r = tables.ReadIdRecord(17);
//     RangeBuffer<StoredId> ids(allocator, 1);
//     tables.ReadIdList1(r, ids);          // r.count ids, ascending
//
// Record number 0 gives an all-zero record without reading; an empty list
// reads nothing. Failed checks raise AssertException with the ArrayView
// texts, read failures FileException, a destination that cannot grow
// OutOfMemoryException.
//
// Thread-safety: the handle belongs to one processing call; the tables are
// shared read-only.

#ifndef QV_REFDATA_DATABASETABLES_H
#define QV_REFDATA_DATABASETABLES_H

#include <cstdint>

#include "refdata/AddressDatabaseFile.h"
#include "refdata/ArrayView.h"

namespace QV {

// An id record, decoded (0xFFFFFFFC list offsets read as 0).
struct IdRecord {
  std::uint32_t count = 0;
  std::uint32_t list1 = 0;  // byte offsets into the id table
  std::uint32_t list2 = 0;
  std::uint32_t list3 = 0;
};

// A reference record, decoded from its 16-byte (format below 2816) or
// 20-byte form.
struct ReferenceRecord {
  std::uint32_t idCount = 0;
  std::uint32_t byteCount = 0;
  std::uint32_t list1 = 0;
  std::uint32_t list2 = 0;
  std::uint32_t bytesOffset = 0;
};

// The stored "no list" offset.
inline constexpr std::uint32_t kNoListOffset = 0xFFFFFFFCu;

struct DatabaseTables {
  ZBRL::Allocator* allocator;
  const AddressDatabaseFile* file;
  ContextCache* cache;

  IdRecord ReadIdRecord(std::uint32_t number) const;
  void ReadIdList1(const IdRecord& record, RangeBuffer<StoredId>& out) const;
  void ReadIdList2(const IdRecord& record, RangeBuffer<StoredId>& out) const;
  void ReadIdList3(const IdRecord& record, RangeBuffer<StoredId>& out) const;
  ReferenceRecord ReadReferenceRecord(std::uint32_t number) const;
  void ReadReferenceIdList1(const ReferenceRecord& record, RangeBuffer<StoredId>& out) const;
  void ReadReferenceIdList2(const ReferenceRecord& record, RangeBuffer<StoredId>& out) const;
  void ReadReferenceBytes(const ReferenceRecord& record, RangeBuffer<std::uint8_t>& out) const;
  // The bytes as Latin-1 text on the default allocator.
  UniString ReadReferenceText(const ReferenceRecord& record) const;
  // `count` ids of the id table from byte offset `offset` on.
  void ReadIds(std::uint32_t offset, std::uint32_t count, RangeBuffer<StoredId>& out) const;
};

}  // namespace QV

#endif  // QV_REFDATA_DATABASETABLES_H
