// ContextCache and ReadDatabaseBlock: the block cache of one processing
// context and the one routine through which every typed read of a
// reference-database file fetches its bytes.
//
// A cache holds S slots (S = 16,384 for CacheSize SMALL, 32,768 for LARGE,
// one disabled slot for NONE), each a copy of one 16-byte block of a file
// with its tag (file id, block number). Reads of at most 32 bytes that lie in
// one block, or in an even/odd block pair, are served from the slots; every
// other read goes straight to the file. A hit costs no system call, no
// allocation and no copy: the result points into the slot.
//
//     ContextCache cache(globalHeap, kCacheSizeLarge, embeddedTables);
//     std::uint8_t scratch[4];
//     const std::uint8_t* p = ReadDatabaseBlock(file, cache.ForReads(), 14, scratch, 4);
//
// The cache is never flushed; file ids are never reused while the engine
// lives, so a stale slot never matches another file.
//
// Thread-safety: one cache serves one QV_Process call at a time (the engine
// lends a processing context to one call). Different caches may read the
// same files at once: every read is positional.

#ifndef QV_REFDATA_CONTEXTCACHE_H
#define QV_REFDATA_CONTEXTCACHE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/DatabaseFile.h"
#include "base/GrowableBuffer.h"

namespace QV {

class EmbeddedTables;  // the engine's built-in tables; shared, read-only

// Values of the SetConfig CacheSize setting.
inline constexpr std::int32_t kCacheSizeNone = 0;
inline constexpr std::int32_t kCacheSizeSmall = 1;
inline constexpr std::int32_t kCacheSizeLarge = 2;

// The tag of a slot: which block of which file the slot holds.
struct CacheTag {
  std::uint32_t fileId;
  std::uint32_t block;  // low 32 bits of offset / 16
};
struct CacheBlock {
  std::uint8_t bytes[16];
};

class ContextCache {
 public:
  // A file id no file ever has: the tag of an empty slot.
  static constexpr std::uint32_t kEmptyFileId = 0xFFFFFFFFu;

  // Allocates the tag and block arrays from `allocator` (SlotCount x 8 and
  // SlotCount x 16 bytes) and empties every slot. `cacheSize` is the
  // SetConfig value: kCacheSizeSmall, kCacheSizeLarge, anything else gives
  // one slot and a disabled cache. Throws OutOfMemoryException when the
  // arrays are refused (nothing stays allocated).
  ContextCache(ZBRL::Allocator* allocator, std::int32_t cacheSize,
               const EmbeddedTables* embeddedTables);
  ~ContextCache() = default;

  ContextCache(const ContextCache&) = delete;
  ContextCache& operator=(const ContextCache&) = delete;

  // What the process driver hands to every read: this cache when enabled,
  // null otherwise (a disabled cache behaves as no cache at all).
  ContextCache* ForReads() { return m_enabled ? this : nullptr; }

  bool IsEnabled() const { return m_enabled; }
  std::uint64_t GetSlotCount() const { return m_slotCount; }
  const EmbeddedTables* GetEmbeddedTables() const { return m_embeddedTables; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const CacheTag& GetTag(std::uint64_t slot) const { return m_tags[slot]; }

 private:
  friend const std::uint8_t* ReadDatabaseBlock(ZBRL::DatabaseFile* file, ContextCache* cache,
                                               std::uint64_t offset, void* buffer,
                                               std::uint64_t size);

  const EmbeddedTables* m_embeddedTables;
  bool m_enabled;
  ZBRL::Allocator* m_allocator;
  std::uint64_t m_slotCount;
  ZBRL::GrowableBuffer<CacheTag> m_tags;
  ZBRL::GrowableBuffer<CacheBlock> m_blocks;
};

// The file id that the database manager gave `file` when it opened it.
inline std::uint32_t DatabaseFileId(const ZBRL::DatabaseFile* file) {
  return static_cast<std::uint32_t>(file->GetAccessSetting());
}

// Returns a pointer to the `size` bytes of `file` at [offset, offset + size):
// either `buffer` (at least `size` bytes of the caller's) or a pointer into
// the cache, without alignment guarantee. The bytes are read-only and valid
// until the next read through the same cache.
//
// Without a cache, or for more than 32 bytes, or for a two-block read that
// does not lie inside one 32-byte-aligned unit, the bytes are read straight
// into `buffer` and a short read throws FileException. Otherwise a miss
// fills the slot (or slot pair) from the file, clipped at the end of the
// file; a failed fill empties the tags it wrote and the FileException passes
// on. No bounds are checked here: that is the array views' business.
const std::uint8_t* ReadDatabaseBlock(ZBRL::DatabaseFile* file, ContextCache* cache,
                                      std::uint64_t offset, void* buffer, std::uint64_t size);

}  // namespace QV

#endif  // QV_REFDATA_CONTEXTCACHE_H
