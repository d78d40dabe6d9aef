/*
 * Turns a key into texts in four stages: key to entry number, entry to its run of ids, position in
 * the run to an id, id to text. Nothing is kept between the calls, so the caller carries each
 * result to the next one and tests for entry 0 itself.
 */
#include "usa/checks/RecordFileReads.h"

#include "refdata/LookupString.h"

namespace QV {

namespace {

constexpr int kIdTable = 11;
constexpr int kTextPool = 10;
constexpr std::uint32_t kNoOffset = 0xFFFFFFFCu;

}  // namespace

std::uint32_t FindRecordEntry(const AddressDatabaseFile& file, ContextCache* cache, int index,
                              const ByteString& key) {
  if (key.GetLength() == 0 || index >= file.GetIndexCount()) return 0;
  return file.Index(index).FindText(cache, ConstructUniStringFromByteString(key));
}

RecordIds ReadRecordIds(const AddressDatabaseFile& file, ContextCache* cache, int table,
                        std::uint32_t entry) {
  const RecordBytes<16> record = file.View<RecordBytes<16>>(table).GetElement(cache, entry);
  RecordIds ids;
  ids.count = record.U32(4);
  const std::uint32_t offset = record.U32(8);
  // The offset counts bytes, four to an id, so 40 gives element 10. The none marker gives element
  // 0, so count must tell whether a list is empty.
  ids.first = (offset == kNoOffset ? 0 : offset) / 4;
  return ids;
}

std::uint32_t RecordIdAt(const AddressDatabaseFile& file, ContextCache* cache,
                         const RecordIds& ids, std::uint64_t i) {
  // i is not compared with ids.count here; the caller's loop keeps that bound.
  return IdValue(file.View<StoredId>(kIdTable).GetElement(cache, ids.first + i));
}

ByteString ReadRecordText(ZBRL::Allocator* allocator, const AddressDatabaseFile& file,
                          ContextCache* cache, int slots, std::uint32_t id, CharsetCode charset) {
  ByteString text(allocator);
  text.AssignUniString(ReadLookupString(allocator, cache, file.View<LookupSlot>(slots),
                                        file.View<std::uint8_t>(kTextPool), id, charset));
  return text;
}

}  // namespace QV
