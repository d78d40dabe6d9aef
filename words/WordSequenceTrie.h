// WordSequenceTrie: numbers the distinct runs of consecutive words of one
// text, so that a search over every window of words asks its question once
// per distinct window instead of once per window. A text that repeats its
// words ("0 1 2 ... 9 0 1 2 ...", "Paris France Paris France ...") has few
// distinct windows among many.
//
// Words are given as unit ranges of the text; equal units give equal word
// ids. A run is a node: the root (0) is the empty run, and Extend gives the
// node of a run followed by one more word, numbering a run never met before
// with the next free number (1, 2, ...), so that a caller can keep what it
// learnt of each run in an array indexed by node. At most `mostNodes` runs
// are numbered; past that Extend answers kNoNode, as it does for any
// extension of kNoNode, and the caller works the window out itself.
//
//     WordSequenceTrie runs(allocator, 65536);
//     runs.SetWords(units, starts, lengths, count);
//     bool fresh = false;
//     std::uint32_t node = WordSequenceTrie::kRoot;
//     node = runs.Extend(node, 0, fresh);   // the run of word 0
//
// Storage comes from the allocator and is given back on destruction.
//
// Thread-safety: one object per thread.
#ifndef QV_WORDS_WORDSEQUENCETRIE_H
#define QV_WORDS_WORDSEQUENCETRIE_H

#include <cstdint>
#include <cstring>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"

namespace QV {

class WordSequenceTrie {
 public:
  static constexpr std::uint32_t kRoot = 0;
  static constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;

  WordSequenceTrie(ZBRL::Allocator* allocator, std::uint32_t mostNodes)
      : m_allocator(allocator), m_mostNodes(mostNodes), m_ids(allocator, 1) {}
  ~WordSequenceTrie() { Release(); }
  WordSequenceTrie(const WordSequenceTrie&) = delete;
  WordSequenceTrie& operator=(const WordSequenceTrie&) = delete;

  // Gives word k (units[starts[k]], lengths[k] units) its id: the index of
  // the first word with the same units. Forgets every run numbered before.
  template <typename Word>
  void SetWords(const char16_t* units, const Word* words, std::uint32_t count) {
    m_ids.Clear();
    m_ids.Reserve(count);
    std::uint64_t size = 16;
    while (size < 2 * std::uint64_t{count}) size *= 2;
    auto* firsts =
        static_cast<std::uint32_t*>(ZBRL::Allocate(m_allocator, size * sizeof(std::uint32_t)));
    std::memset(firsts, 0, size * sizeof(std::uint32_t));
    const std::uint64_t mask = size - 1;
    for (std::uint32_t k = 0; k < count; ++k) {
      const char16_t* w = units + words[k].unit;
      const std::uint32_t n = words[k].units;
      std::uint32_t id = k;
      for (std::uint64_t i = HashOfUnits(w, n) & mask;; i = (i + 1) & mask) {
        if (firsts[i] == 0) {
          firsts[i] = k + 1;
          break;
        }
        const std::uint32_t f = firsts[i] - 1;
        if (words[f].units == n && std::memcmp(units + words[f].unit, w, 2 * std::size_t{n}) == 0) {
          id = m_ids[f];
          break;
        }
      }
      m_ids.Append(&id);
    }
    m_allocator->Free(firsts, size * sizeof(std::uint32_t));
    ClearRuns();
  }

  std::uint32_t WordId(std::uint32_t k) const { return m_ids[k]; }

  // The node of run `node` followed by word k; `fresh` tells whether the run
  // was numbered by this call. kNoNode when `node` is kNoNode or the node
  // limit is reached.
  std::uint32_t Extend(std::uint32_t node, std::uint32_t k, bool& fresh) {
    fresh = false;
    if (node == kNoNode) return kNoNode;
    const std::uint64_t key = (std::uint64_t{node} << 32) | (std::uint64_t{m_ids[k]} + 1);
    if (m_slotCount == 0 || 2 * (m_nodes + 1) > m_slotCount) {
      if (m_nodes >= m_mostNodes) return Find(key);
      Grow();
    }
    const std::uint64_t mask = m_slotCount - 1;
    for (std::uint64_t i = Mix(key) & mask;; i = (i + 1) & mask) {
      Slot& s = m_slots[i];
      if (s.key == key) return s.node;
      if (s.key == 0) {
        if (m_nodes >= m_mostNodes) return kNoNode;
        s.key = key;
        s.node = ++m_nodes;
        fresh = true;
        return s.node;
      }
    }
  }

  std::uint32_t NodeCount() const { return m_nodes; }

 private:
  struct Slot {
    std::uint64_t key;  // (parent node << 32) | (word id + 1); 0 free
    std::uint32_t node;
  };

  static std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 31;
    h *= 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    return h;
  }

  static std::uint64_t HashOfUnits(const char16_t* w, std::uint32_t n) {
    std::uint64_t h = 0xCBF29CE484222325ull ^ n;
    for (std::uint32_t i = 0; i < n; ++i) h = (h ^ w[i]) * 0x100000001B3ull;
    return Mix(h);
  }

  std::uint32_t Find(std::uint64_t key) const {
    if (m_slotCount == 0) return kNoNode;
    const std::uint64_t mask = m_slotCount - 1;
    for (std::uint64_t i = Mix(key) & mask;; i = (i + 1) & mask) {
      if (m_slots[i].key == key) return m_slots[i].node;
      if (m_slots[i].key == 0) return kNoNode;
    }
  }

  void ClearRuns() {
    if (m_slotCount != 0) std::memset(m_slots, 0, m_slotCount * sizeof(Slot));
    m_nodes = 0;
  }

  // Doubles the slot table (64 slots at first) and places every run again.
  void Grow() {
    const std::uint64_t count = m_slotCount == 0 ? 64 : 2 * m_slotCount;
    auto* slots = static_cast<Slot*>(ZBRL::Allocate(m_allocator, count * sizeof(Slot)));
    std::memset(slots, 0, count * sizeof(Slot));
    const std::uint64_t mask = count - 1;
    for (std::uint64_t k = 0; k < m_slotCount; ++k) {
      if (m_slots[k].key == 0) continue;
      std::uint64_t i = Mix(m_slots[k].key) & mask;
      while (slots[i].key != 0) i = (i + 1) & mask;
      slots[i] = m_slots[k];
    }
    Release();
    m_slots = slots;
    m_slotCount = count;
  }

  void Release() {
    if (m_slots != nullptr) m_allocator->Free(m_slots, m_slotCount * sizeof(Slot));
    m_slots = nullptr;
    m_slotCount = 0;
  }

  ZBRL::Allocator* m_allocator;
  std::uint32_t m_mostNodes;
  ZBRL::GrowableBuffer<std::uint32_t> m_ids;
  Slot* m_slots = nullptr;
  std::uint64_t m_slotCount = 0;
  std::uint32_t m_nodes = 0;
};

}  // namespace QV

#endif  // QV_WORDS_WORDSEQUENCETRIE_H
