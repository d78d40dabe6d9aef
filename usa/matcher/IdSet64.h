// IdSet64: the matcher's sets of evaluated ids and used record keys: 64-bit
// keys in insertion order with a hash index beside them, so that a search
// over many thousand ids does not scan the set for every id.
//
//     IdSet64 seen(region, 10000);
//     if (seen.Insert(IdSet64::Pair(base, id))) ...   // true when new
//
// Storage comes from the given allocator (the run's region); a refused
// allocation throws OutOfMemoryException and leaves the set as it was.
//
// Thread-safety: none; a set belongs to one run.

#ifndef QV_USA_MATCHER_IDSET64_H
#define QV_USA_MATCHER_IDSET64_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"

namespace QV {

class IdSet64 {
 public:
  IdSet64(ZBRL::Allocator* allocator, std::uint64_t initialCapacity);
  ~IdSet64();
  IdSet64(const IdSet64&) = delete;
  IdSet64& operator=(const IdSet64&) = delete;

  // A key of two 32-bit parts.
  static std::uint64_t Pair(std::uint32_t high, std::uint32_t low) {
    return (std::uint64_t{high} << 32) | low;
  }

  bool Contains(std::uint64_t key) const;
  // Adds the key when absent; true when it was added.
  bool Insert(std::uint64_t key);
  std::uint64_t Count() const { return m_keys.Count(); }
  std::uint64_t operator[](std::uint64_t i) const { return m_keys[i]; }
  // Forgets every key; the storage stays.
  void Clear();

 private:
  void Rebuild(std::uint64_t slots);
  std::uint64_t Slot(std::uint64_t key) const;

  static constexpr std::uint64_t kInitialSlots = 256;

  ZBRL::Allocator* m_pAllocator;
  ZBRL::GrowableBuffer<std::uint64_t> m_keys;
  std::uint32_t* m_index = nullptr;  // position + 1 of a key, 0 empty
  std::uint64_t m_slots = 0;         // a power of two
};

}  // namespace QV

#endif  // QV_USA_MATCHER_IDSET64_H
