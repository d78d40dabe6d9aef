// EmbeddedTables: unpacking, checking and releasing the built-in US tables.
#include "usa/EmbeddedTables.h"

#include "base/Hash.h"
#include "base/LzBlockCodec.h"

namespace QV {

std::uint32_t EmbeddedTableChecksum(const std::uint8_t* bytes, std::uint32_t length) {
  return ZBRL::ShiftXorHash(bytes, length);
}

EmbeddedTables::EmbeddedTables(ZBRL::Allocator* allocator, const EmbeddedTableSource* sources)
    : tableAllocator(allocator),
      databasePath(ZBRL::GetDefaultAllocator()),
      views{},
      status(kStatusOk),
      remainingBytes(kCapacityBytes),
      capacityBytes(kCapacityBytes),
      tables{},
      lengths{},
      m_pSources(sources != nullptr ? sources : BuiltInUsTables) {
  for (EmbeddedViewSlot& slot : views) slot.allocator = allocator;
  // A constructor that throws gets no destructor call, so the tables already unpacked are freed
  // here before the exception goes on.
  try {
    status = UnpackTables();
  } catch (...) {
    ReleaseAll();
    throw;
  }
}

EmbeddedTables::~EmbeddedTables() {
  ReleaseAll();
  capacityBytes = 0;
  remainingBytes = 0;
  for (int slot = kViewSlotCount - 1; slot >= 0; --slot) {
    EmbeddedViewSlot& v = views[slot];
    if (v.view != nullptr && v.release != nullptr) v.release(v.view, v.allocator);
    v.view = nullptr;
  }
}

// A failure leaves the earlier tables held; the negative status, once stored, is what makes
// GetTable hide them.
int EmbeddedTables::UnpackTables() {
  for (int i = 0; i < kEmbeddedTableCount; ++i) {
    const int result = UnpackTable(i);
    if (result != kStatusOk) return result;
  }
  return kStatusOk;
}

int EmbeddedTables::UnpackTable(int table) {
  // Lets a repeated UnpackAll replace a held table without losing its memory.
  ReleaseOne(table);
  const EmbeddedTableSource& source = m_pSources[table];
  const std::uint32_t n = source.length;
  if (n == 0) return kStatusOk;
  // The limit applies to this table's length alone; remainingBytes is a running balance and
  // refuses nothing here.
  if (capacityBytes < static_cast<std::int64_t>(n)) return kStatusNoMemory;
  // One byte more than the length holds a closing 0. ReleaseOne must free the same n + 1 bytes.
  std::uint8_t* out = static_cast<std::uint8_t*>(
      ZBRL::Allocate(tableAllocator, static_cast<std::uint64_t>(n) + 1));
  out[n] = 0;
  // Recorded before decoding, so that a table that fails below is still freed by ReleaseOne or
  // ReleaseAll.
  tables[table] = out;
  lengths[table] = n;
  remainingBytes -= n;

  // Decode the chunks straight into the table; any chunk that is cut short,
  // does not decode or would write past the table damages it.
  std::uint64_t in = 0;
  std::uint32_t produced = 0;
  while (in + 2 <= source.storedSize) {
    const std::uint32_t chunk = source.stored[in] | (source.stored[in + 1] << 8);
    in += 2;
    // A zero length ends the chunks early; the produced count then shows whether the table is
    // full.
    if (chunk == 0) break;
    // The subtraction cannot wrap, as the loop condition keeps `in` at or below storedSize.
    if (chunk > source.storedSize - in) return kStatusDamaged;
    std::uint32_t written = 0;
    if (ZBRL::LzBlockDecode(source.stored + in, chunk, out + produced, n - produced, &written) !=
        ZBRL::LzDecodeStatus::kOk) {
      return kStatusDamaged;
    }
    produced += written;
    in += chunk;
  }
  if (produced != n) return kStatusDamaged;
  if (EmbeddedTableChecksum(out, n) != source.checksum) return kStatusDamaged;
  return kStatusOk;
}

int EmbeddedTables::UnpackAll() {
  // ReleaseAll sets a negative status back to 0 and so permits another attempt.
  if (status < 0) return status;
  try {
    status = UnpackTables();
  } catch (const ZBRL::Exception::OutOfMemoryException&) {
    status = kStatusNoMemory;
  }
  return status;
}

int EmbeddedTables::UnpackOne(int table) {
  if (status < 0) return status;
  if (table < 0 || table >= kEmbeddedTableCount) return kStatusNoMemory;
  if (tables[table] != nullptr) return kStatusOk;
  try {
    return UnpackTable(table);
  } catch (const ZBRL::Exception::OutOfMemoryException&) {
    return kStatusNoMemory;
  }
}

int EmbeddedTables::ReleaseOne(int table) {
  // A table that is not held is passed over, which lets ReleaseAll and UnpackTable call this
  // without a test of their own.
  if (table < 0 || table >= kEmbeddedTableCount || tables[table] == nullptr) return 0;
  tableAllocator->Free(tables[table], static_cast<std::uint64_t>(lengths[table]) + 1);
  remainingBytes += lengths[table];
  tables[table] = nullptr;
  lengths[table] = 0;
  return 0;
}

int EmbeddedTables::ReleaseAll() {
  for (int i = 0; i < kEmbeddedTableCount; ++i) ReleaseOne(i);
  status = kStatusOk;
  return 0;
}

}  // namespace QV
