// ContextCache and ReadDatabaseBlock.

#include "refdata/ContextCache.h"

namespace QV {

namespace {

std::uint64_t SlotCountOf(std::int32_t cacheSize) {
  if (cacheSize == kCacheSizeSmall) return 16384;
  if (cacheSize == kCacheSizeLarge) return 32768;
  return 1;
}

}  // namespace

ContextCache::ContextCache(ZBRL::Allocator* allocator, std::int32_t cacheSize,
                           const EmbeddedTables* embeddedTables)
    : m_embeddedTables(embeddedTables),
      m_enabled(cacheSize == kCacheSizeSmall || cacheSize == kCacheSizeLarge),
      m_allocator(allocator),
      m_slotCount(SlotCountOf(cacheSize)),
      m_tags(allocator, 0),
      m_blocks(allocator, 0) {
  m_tags.ReserveExactly(m_slotCount);
  m_blocks.ReserveExactly(m_slotCount);
  const CacheTag empty{kEmptyFileId, 0};
  for (std::uint64_t i = 0; i < m_slotCount; ++i) m_tags.Append(&empty);
  // The data slots are left as allocated: a slot is read only after a fill
  // wrote it under its tag, and an empty tag matches no file. So the pages
  // of a context's data array (512 KiB with CacheSize LARGE) become
  // resident only as reads fill them, and the contexts of the pool that no
  // thread uses cost their tags only.
  m_blocks.SetCount(m_slotCount);
}

const std::uint8_t* ReadDatabaseBlock(ZBRL::DatabaseFile* file, ContextCache* cache,
                                      std::uint64_t offset, void* buffer, std::uint64_t size) {
  const std::uint64_t within = offset % 16;
  const bool pair = within + size > 16;
  if (cache == nullptr || !cache->m_enabled || size > 32 ||
      (pair && (offset % 32) + size > 32)) {
    file->ReadAt(offset, buffer, size, false);
    return static_cast<const std::uint8_t*>(buffer);
  }
  const std::uint32_t id = DatabaseFileId(file);
  const std::uint64_t block = offset / 16;
  const std::uint32_t low = static_cast<std::uint32_t>(block);
  const std::uint64_t slot = static_cast<std::uint64_t>(id * 384u + low) & (cache->m_slotCount - 1);
  CacheTag* tags = &cache->m_tags[0];
  std::uint8_t* data = cache->m_blocks[slot].bytes;
  if (!pair) {
    if (tags[slot].fileId == id && tags[slot].block == low) return data + within;
    tags[slot] = CacheTag{id, low};
    try {
      file->ReadAt(offset - within, data, 16, true);
    } catch (...) {
      tags[slot].fileId = ContextCache::kEmptyFileId;
      throw;
    }
    return data + within;
  }
  // An even block and its successor occupy the slot pair (slot, slot + 1):
  // 384 x id is even, so an even block gives an even slot.
  if (tags[slot].fileId == id && tags[slot].block == low && tags[slot + 1].fileId == id &&
      tags[slot + 1].block == low + 1) {
    return data + within;
  }
  tags[slot] = CacheTag{id, low};
  tags[slot + 1] = CacheTag{id, low + 1};
  try {
    file->ReadAt(offset - within, data, 32, true);
  } catch (...) {
    tags[slot].fileId = ContextCache::kEmptyFileId;
    tags[slot + 1].fileId = ContextCache::kEmptyFileId;
    throw;
  }
  return data + within;
}

}  // namespace QV
