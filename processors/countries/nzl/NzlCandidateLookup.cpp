// The one question the New Zealand processor asks of its reference file:
// which candidate texts does an index hold for a key? The key's perfect hash
// gives a list record; the record names a run of ids; each id names a text
// slot (file position and length) in the shared text pool.
//
// Tables of "NZL5C1.MD" (AddressDatabaseFile numbering): locality index =
// key descriptor 1, list records 17, text slots 14; address index = key
// descriptor 2, list records 18, text slots 15; shared: ids 11 (from index
// 0), text pool 10 (addressed by file position). Every read goes through a
// bounds-checked view: a hostile file raises AssertException, never reads
// outside a table, and nothing is allocated for a length before it is
// checked.

#include <cstdint>

#include "base/Exceptions.h"
#include "base/GrowableBuffer.h"
#include "processors/countries/nzl/NzlProcessor.h"
#include "refdata/DatabaseFileBase.h"

namespace QV {

namespace {

constexpr int kTextPoolTable = 10;
constexpr int kIdTable = 11;
constexpr std::uint32_t kListPositionZero = 0xFFFFFFFCu;
// Texts up to this length are read through a buffer on the stack.
constexpr std::uint32_t kLocalTextBytes = 256;

struct IndexTables {
  int keyIndex;
  int listRecords;
  int textSlots;
};

IndexTables TablesOf(NzlIndex index) {
  return index == NzlIndex::kLocality ? IndexTables{1, 17, 14} : IndexTables{2, 18, 15};
}

}  // namespace

bool NzlProcessor::LookUpCandidateIds(NzlIndex index, const UniString& key,
                                      RangeBuffer<StoredId>& ids) const {
  ids.Clear();
  const DatabaseFileBase* file = m_lookup.database;
  if (file == nullptr || key.IsEmpty() || key.GetCharLength() > kMaxKeyBytes) return false;
  const IndexTables t = TablesOf(index);
  if (file->GetIndexCount() <= t.keyIndex) return false;
  ++m_ui32Lookups;
  const std::uint32_t record = file->Index(t.keyIndex).FindText(m_lookup.cache, key);
  if (record == 0) return false;
  const RecordBytes<16> list =
      file->View<RecordBytes<16>>(t.listRecords).GetElement(m_lookup.cache, record);
  const std::uint32_t n = list.U32(4);
  std::uint32_t position = list.U32(8);
  if (position == kListPositionZero) position = 0;
  file->View<StoredId>(kIdTable).GetRange(m_lookup.cache, position / 4, n, ids);
  return true;
}

void NzlProcessor::ReadCandidateText(NzlIndex index, StoredId id, UniString& text) const {
  text.AssignUnits(nullptr, 0);
  const std::uint32_t lookupId = IdValue(id);
  if (lookupId == 0) return;
  const DatabaseFileBase* file = m_lookup.database;
  const ArrayView<RecordBytes<8>> slots = file->View<RecordBytes<8>>(TablesOf(index).textSlots);
  if (lookupId > slots.GetNumberOfElements()) {
    throw ZBRL::Exception::AssertException("ulLookupID <= ratLookupSlots.GetNumberOfElements()");
  }
  const RecordBytes<8> slot = slots.GetElement(m_lookup.cache, lookupId);
  const std::uint32_t at = slot.U32(0);
  const std::uint32_t length = slot.U32(4);
  if (length == 0) return;
  const ArrayView<std::uint8_t> pool = file->View<std::uint8_t>(kTextPoolTable);
  pool.CheckRange(at, length);
  const CharsetCode charset = index == NzlIndex::kLocality ? 9 : file->GetTextEncoding();
  if (length <= kLocalTextBytes) {
    std::uint8_t local[kLocalTextBytes];
    pool.GetRange(m_lookup.cache, at, length, local);
    text.AssignFromCountedBytes(reinterpret_cast<const char*>(local), length, charset);
    return;
  }
  ZBRL::GrowableBuffer<std::uint8_t> buffer(m_pAllocator, 1);
  buffer.ReserveExactly(length);
  buffer.SetCount(length);
  pool.GetRange(m_lookup.cache, at, length, &buffer[0]);
  text.AssignFromCountedBytes(reinterpret_cast<const char*>(&buffer[0]), length, charset);
}

bool NzlProcessor::LookUpCandidateTexts(NzlIndex index, const UniString& key,
                                        NzlTextList& texts) const {
  texts.Clear();
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  if (!LookUpCandidateIds(index, key, ids)) return false;
  texts.Reserve(ids.Count());
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    ReadCandidateText(index, ids[i], text);
    texts.Append(text);
  }
  return true;
}

}  // namespace QV
