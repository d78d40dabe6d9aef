// FoundWordCache: the word-index record of every key a run looked up (0
// for an absent key), so that a key asked again is answered without the
// index. Keys are kept as UTF-16 units in one pool and found through an
// open-addressing table of offsets, so a lookup allocates nothing and an
// insertion only when the pool or the table grows (a run asks for a few
// hundred keys, most of them once: a node and a string per key cost two
// heap blocks each). It keeps at most kMaxKeys keys: a run that asks for
// more (a Japanese street search over thousands of town areas asks for
// hundreds of thousands, nearly all once) looks the later ones up in the
// index again, which costs less than a table of that size.
//
//     FoundWordCache cache;
//     std::uint32_t record = 0;
//     if (!cache.Find(units, length, record)) cache.Add(units, length, record = Look(...));
//
// Thread-safety: belongs to one processor, used by one thread.

#ifndef QV_PROCESSORS_FOUNDWORDCACHE_H
#define QV_PROCESSORS_FOUNDWORDCACHE_H

#include <cstdint>
#include <cstring>
#include <vector>

namespace QV {

class FoundWordCache {
 public:
  // True with `record` set when the key was added before.
  bool Find(const char16_t* units, std::uint32_t length, std::uint32_t& record) const {
    if (m_slots.empty()) return false;
    const std::uint64_t hash = Hash(units, length);
    const std::uint64_t mask = m_slots.size() - 1;
    for (std::uint64_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (slot.length == kEmpty) return false;
      if (slot.hash == hash && slot.length == length &&
          std::memcmp(m_pool.data() + slot.offset, units, length * sizeof(char16_t)) == 0) {
        record = slot.record;
        return true;
      }
    }
  }

  static constexpr std::uint64_t kMaxKeys = 8192;

  // Records a key not added before; nothing once kMaxKeys keys are held.
  void Add(const char16_t* units, std::uint32_t length, std::uint32_t record) {
    if (m_count >= kMaxKeys) return;
    if ((m_count + 1) * 2 > m_slots.size()) Grow();
    Slot slot;
    slot.hash = Hash(units, length);
    slot.offset = static_cast<std::uint32_t>(m_pool.size());
    slot.length = length;
    slot.record = record;
    if (m_pool.capacity() == 0) m_pool.reserve(kFirstPoolUnits);
    m_pool.insert(m_pool.end(), units, units + length);
    Place(slot);
    ++m_count;
  }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
  static constexpr std::size_t kFirstSlots = 256;
  static constexpr std::size_t kFirstPoolUnits = 4096;

  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = kEmpty;
    std::uint32_t record = 0;
  };

  static std::uint64_t Hash(const char16_t* units, std::uint32_t length) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (std::uint32_t i = 0; i < length; ++i) {
      h ^= static_cast<std::uint64_t>(units[i]);
      h *= 1099511628211ull;
    }
    return h;
  }

  void Place(const Slot& slot) {
    const std::uint64_t mask = m_slots.size() - 1;
    std::uint64_t i = slot.hash & mask;
    while (m_slots[i].length != kEmpty) i = (i + 1) & mask;
    m_slots[i] = slot;
  }

  void Grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot());
    for (const Slot& slot : old) {
      if (slot.length != kEmpty) Place(slot);
    }
  }

  std::vector<Slot> m_slots;
  std::vector<char16_t> m_pool;
  std::uint64_t m_count = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_FOUNDWORDCACHE_H
