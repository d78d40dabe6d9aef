// DatabaseTables: id records, reference records and their lists.

#include "refdata/DatabaseTables.h"

namespace QV {

namespace {

// Fetches id and reference records by number, then the lists they point to. A caller first decodes
// a record and hands it back to one of the list readers, which pair the record's count with one of
// its offsets and copy that range out of the id or byte table through the file's view and the
// cache. Nothing is remembered between calls, so records and output buffers stay with the caller.
std::uint32_t ListOffset(std::uint32_t stored) { return stored == kNoListOffset ? 0 : stored; }

}  // namespace

IdRecord DatabaseTables::ReadIdRecord(std::uint32_t number) const {
  IdRecord r;
  if (number == 0) return r;
  const RecordBytes<16> b = file->View<RecordBytes<16>>(19).GetElement(cache, number);
  r.count = b.U32(0);
  r.list1 = b.U32(4);
  // The second and third offsets are translated from the stored "no list" value; the first is
  // taken as stored.
  r.list2 = ListOffset(b.U32(8));
  r.list3 = ListOffset(b.U32(12));
  return r;
}

void DatabaseTables::ReadIds(std::uint32_t offset, std::uint32_t count,
                             RangeBuffer<StoredId>& out) const {
  // Cleared before the count test, so that a reused buffer ends up empty for an empty list instead
  // of keeping earlier ids.
  out.Clear();
  if (count == 0) return;
  // Offsets count bytes but the view counts ids: offset 68 with count 3 reads elements 17, 18 and
  // 19.
  file->View<StoredId>(11).GetRange(cache, offset / 4, count, out);
}

void DatabaseTables::ReadIdList1(const IdRecord& r, RangeBuffer<StoredId>& out) const {
  ReadIds(r.list1, r.count, out);
}
void DatabaseTables::ReadIdList2(const IdRecord& r, RangeBuffer<StoredId>& out) const {
  ReadIds(r.list2, r.count, out);
}
void DatabaseTables::ReadIdList3(const IdRecord& r, RangeBuffer<StoredId>& out) const {
  ReadIds(r.list3, r.count, out);
}

ReferenceRecord DatabaseTables::ReadReferenceRecord(std::uint32_t number) const {
  ReferenceRecord r;
  if (number == 0) return r;
  // The older form packs both counts into 16 bits each, so its offsets start at byte 4; the newer
  // one widens the counts to 32 bits, which moves the offsets to byte 8 and beyond. Each form has
  // its own table.
  if (file->Header().formatVersion < 2816) {
    const RecordBytes<16> b = file->View<RecordBytes<16>>(20).GetElement(cache, number);
    r.idCount = b.U16(0);
    r.byteCount = b.U16(2);
    r.list1 = b.U32(4);
    r.list2 = b.U32(8);
    r.bytesOffset = b.U32(12);
  } else {
    const RecordBytes<20> b = file->View<RecordBytes<20>>(21).GetElement(cache, number);
    r.idCount = b.U32(0);
    r.byteCount = b.U32(4);
    r.list1 = b.U32(8);
    r.list2 = b.U32(12);
    r.bytesOffset = b.U32(16);
  }
  return r;
}

void DatabaseTables::ReadReferenceIdList1(const ReferenceRecord& r,
                                          RangeBuffer<StoredId>& out) const {
  ReadIds(r.list1, r.idCount, out);
}
void DatabaseTables::ReadReferenceIdList2(const ReferenceRecord& r,
                                          RangeBuffer<StoredId>& out) const {
  ReadIds(r.list2, r.idCount, out);
}

void DatabaseTables::ReadReferenceBytes(const ReferenceRecord& r,
                                        RangeBuffer<std::uint8_t>& out) const {
  out.Clear();
  if (r.byteCount == 0) return;
  file->View<std::uint8_t>(12).GetRange(cache, r.bytesOffset, r.byteCount, out);
}

UniString DatabaseTables::ReadReferenceText(const ReferenceRecord& r) const {
  if (r.byteCount == 0) return UniString();
  RangeBuffer<std::uint8_t> bytes(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator(),
                                  0);
  ReadReferenceBytes(r, bytes);
  UniString text;
  // Must come before the storage is released, because it reads straight from the buffer.
  text.AssignLatin1(reinterpret_cast<const char*>(bytes.Data()),
                    static_cast<std::uint32_t>(bytes.Count()));
  bytes.ReleaseStorage();
  return text;
}

}  // namespace QV
