// DatabaseFileBase: tables, descriptors, digest and file size.

#include "refdata/DatabaseFileBase.h"

#include <sys/stat.h>

#include <cstring>

#include "base/Hash.h"

namespace QV {

DatabaseFileBase::DatabaseFileBase(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file,
                                   const char* path, bool memoryMapped, TableSlot* tables,
                                   int tableCount, KeyIndex* indexes, int indexCount)
    : m_preload(preload),
      m_file(file),
      m_memoryMapped(memoryMapped),
      m_tables(tables),
      m_tableCount(tableCount),
      m_indexes(indexes),
      m_indexCount(indexCount) {
  if (path != nullptr) {
    std::size_t n = std::strlen(path);
    if (n > kMaxDatabasePathBytes) n = kMaxDatabasePathBytes;
    std::memcpy(m_path, path, n);
    m_path[n] = '\0';
  }
}

bool DatabaseFileBase::ReadHeaderBlock(std::uint8_t* block, int checksumWidth,
                                       std::uint32_t* checksum) {
  m_file->ReadAt(0, block, kChecksummedHeaderBytes, false);
  std::uint8_t stored[4];
  m_file->ReadAt(kHeaderBlockBytes - checksumWidth, stored, checksumWidth, false);
  *checksum = checksumWidth == 2 ? LoadU16BE(stored) : LoadU32BE(stored);
  return *checksum == 0 || *checksum == ZBRL::PearsonHash16(block, kChecksummedHeaderBytes);
}

void DatabaseFileBase::ReadDescriptor(int k, std::uint64_t offset) {
  std::uint8_t bytes[kKeyDescriptorBytes];
  m_file->ReadAt(offset, bytes, sizeof bytes, false);
  m_indexes[k] = KeyIndex::Decode(bytes);
}

void DatabaseFileBase::IndexPlacements(int k, TablePlacement out[3]) const {
  const KeyIndex& index = m_indexes[k];
  out[0] = TablePlacement{index.firstOffset, index.firstSize, 1, 0, true};
  out[1] = TablePlacement{index.secondOffset, index.secondSize, 1, 0, true};
  out[2] = TablePlacement{index.checkOffset, index.checkSize, 1, 0, true};
}

void DatabaseFileBase::BuildTables(const TablePlacement* placements, bool preload) {
  const std::uint64_t fileSize = m_file != nullptr ? m_file->GetSize() : 0;
  if (m_status == 0) {
    for (int i = 0; i < m_tableCount; ++i) {
      const TablePlacement& p = placements[i];
      const std::uint64_t length = p.count * p.elementSize;  // count < 2^33, size <= 32
      if (p.base > fileSize || length > fileSize - p.base) {
        m_status = 7;
        break;
      }
    }
  }
  for (int i = 0; i < m_tableCount; ++i) {
    TableSlot& slot = m_tables[i];
    slot.file = m_file;
    if (m_status != 0) {
      slot.block.reset();
      slot.data = nullptr;
      slot.base = slot.start = slot.count = 0;
      slot.elementSize = 1;
      continue;
    }
    const TablePlacement& p = placements[i];
    slot.base = p.base;
    slot.count = p.count;
    slot.elementSize = p.elementSize;
    slot.start = p.start;
    const bool copy = preload && p.preload && m_file != nullptr;
    slot.block.emplace(m_preload, copy ? m_file : nullptr, p.base, copy ? slot.ByteLength() : 0,
                       m_memoryMapped);
    slot.data = slot.block->Data();
  }
  // The tables of a keyed index are read on every lookup, each at a place
  // set by the key's hash: the first level always, the second level and
  // the check table for most absent keys too. A table that is not
  // preloaded is mapped (when the preloading method maps) without being
  // brought in: a lookup then finds it in memory, without a system call.
  // Only the pages lookups touch become resident, but the kernel maps the
  // neighbours of a touched page that the page cache holds, so over a long
  // run a randomly read table becomes resident whole. The first level is
  // always mapped; the second levels and check tables only while those of
  // the file stay within kMappedIndexBudget together (the index order
  // decides). A national completion file's (16 MB) are mapped; a national
  // BATCH file's (48 MB) are read through the block cache, where their
  // residence would buy little: a random read of a table of that size
  // misses the processor's caches and costs nearly what the pread did. The
  // views check every index as they do for the file; a mapping that fails
  // leaves the table to the file's reads.
  if (m_status == 0 && m_memoryMapped && m_file != nullptr) {
    std::uint64_t budget = kMappedIndexBudget;
    for (int k = 0; k < m_indexCount && 3 * k + 2 < m_tableCount; ++k) {
      const std::uint64_t rest =
          m_tables[3 * k + 1].ByteLength() + m_tables[3 * k + 2].ByteLength();
      const bool all = rest <= budget;
      if (all) budget -= rest;
      for (int i = 3 * k; i < 3 * k + (all ? 3 : 1); ++i) {
        TableSlot& slot = m_tables[i];
        if (slot.data != nullptr || slot.ByteLength() == 0) continue;
        std::uint64_t held = 0;
        const std::uint8_t* mapped =
            m_file->MapRangeOnDemand(slot.base, slot.ByteLength(), &held);
        if (mapped == nullptr) continue;
        slot.onDemand = mapped;
        slot.onDemandLength = slot.ByteLength();
        slot.data = mapped;
        if (slot.base + slot.onDemandLength > m_mappedEnd) {
          m_mappedEnd = slot.base + slot.onDemandLength;
        }
      }
    }
  }
  // Views of the keyed indexes: the first three tables of each descriptor.
  // A mapped table also gets its file view, which lookups take once
  // CheckMappedTables found the file shorter than a mapping.
  auto fromFile = [](const TableSlot& slot) {
    return slot.onDemand != nullptr
               ? ByteView(slot.file, slot.base, nullptr, slot.start, slot.count)
               : ByteView();
  };
  for (int k = 0; k < m_indexCount; ++k) {
    const TableSlot& first = m_tables[3 * k];
    const TableSlot& second = m_tables[3 * k + 1];
    const TableSlot& check = m_tables[3 * k + 2];
    KeyIndex& index = m_indexes[k];
    index.first = first.View<std::uint8_t>();
    index.second = second.View<std::uint8_t>();
    index.check = check.View<std::uint8_t>();
    index.firstFromFile = fromFile(first);
    index.secondFromFile = fromFile(second);
    index.checkFromFile = fromFile(check);
    const bool anyMapped =
        first.onDemand != nullptr || second.onDemand != nullptr || check.onDemand != nullptr;
    index.mappingsReadable = anyMapped ? &m_mappingsReadable : nullptr;
  }
}

bool DatabaseFileBase::CheckMappedTables() {
  if (m_mappedEnd == 0) return true;
  if (!m_mappingsReadable.load(std::memory_order_acquire)) return false;
  const int descriptor = m_file != nullptr ? m_file->GetDescriptor() : -1;
  struct stat status;
  if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size >= 0 &&
      static_cast<std::uint64_t>(status.st_size) >= m_mappedEnd) {
    return true;
  }
  // The file shrank (or can no longer be examined): a read of the mapping
  // past its new end would raise SIGBUS. The lookups read the tables from
  // the file from now on, which reports the short reads as it does for
  // every other table. The mapping itself stays until the object goes, as
  // other threads may be reading it at this moment.
  ReadMappedTablesFromFile();
  return false;
}

void DatabaseFileBase::ReleaseTables() {
  for (int i = m_tableCount - 1; i >= 0; --i) {
    TableSlot& slot = m_tables[i];
    if (slot.onDemand != nullptr) {
      ZBRL::DatabaseFile::UnmapRange(slot.onDemand, slot.onDemandLength);
      slot.onDemand = nullptr;
      slot.onDemandLength = 0;
    }
    slot.block.reset();
    slot.data = nullptr;
  }
}

std::uint64_t DatabaseFileBase::PreloadedBytes() const {
  std::uint64_t total = 0;
  for (int i = 0; i < m_tableCount; ++i) total += m_tables[i].HeldBytes();
  return total;
}

bool DatabaseFileBase::AnyTableFailed() const {
  for (int i = 0; i < m_tableCount; ++i) {
    if (m_tables[i].Failed()) return true;
  }
  return false;
}

bool DatabaseFileBase::AllTablesInMemory() const {
  for (int i = 0; i < m_tableCount; ++i) {
    if (m_tables[i].ByteLength() != 0 && m_tables[i].data == nullptr) return false;
  }
  return true;
}

int ComputeFileDigest(ZBRL::DatabaseFile* file, std::uint64_t offset, std::uint64_t length,
                      std::uint8_t out[16]) {
  std::uint32_t state[8];
  for (std::uint32_t& word : state) word = kDigestSeed;
  static constexpr std::uint64_t kChunk = 16384;
  static constexpr std::uint64_t kPiece = 4096;
  std::uint8_t chunk[kChunk];
  try {
    while (length != 0) {
      const std::uint64_t n = length < kChunk ? length : kChunk;
      if (file->ReadUntracked(offset, chunk, n, true) != n) return 4;
      for (std::uint64_t at = 0; at < n; at += kPiece) {
        const std::uint64_t piece = n - at < kPiece ? n - at : kPiece;
        ZBRL::BlockHash256(chunk + at, piece, state);
      }
      offset += n;
      length -= n;
    }
  } catch (const ZBRL::Exception::FileException&) {
    return 4;
  }
  for (int i = 0; i < 4; ++i) {
    out[4 * i] = static_cast<std::uint8_t>(state[i] >> 24);
    out[4 * i + 1] = static_cast<std::uint8_t>(state[i] >> 16);
    out[4 * i + 2] = static_cast<std::uint8_t>(state[i] >> 8);
    out[4 * i + 3] = static_cast<std::uint8_t>(state[i]);
  }
  return 0;
}

std::int64_t QueryFileSize(const char* path) {
  struct stat status;
  if (path == nullptr || stat(path, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return static_cast<std::int64_t>(static_cast<std::uint32_t>(status.st_size));
}

}  // namespace QV
