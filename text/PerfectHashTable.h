// PerfectHashTable: the shape of the built-in minimal perfect-hash tables
// that tell whether a short key (1 to 28 bytes) belongs to a fixed list and
// which entry (id 1 to size) it is, without storing the keys.
//
//   h     = JenkinsLookup2Hash(key, length, seed)
//   index = (h >> shift) ^ D[G[h & lowMask]]      (g == nullptr: D[h & 0xFF])
//   id    = index + 1, accepted when id <= size and the stored checks hold:
//           c16[id] == length ^ PearsonHash16(key), and, where the table has
//           them, c32[id] == PearsonHash32(key).
//
// The data is constant and generated (tools/gen_word_tables.py); lookups keep
// no state and may run on any number of threads.

#ifndef QV_TEXT_PERFECTHASHTABLE_H
#define QV_TEXT_PERFECTHASHTABLE_H

#include <cstdint>

namespace QV {

struct PerfectHashTable {
  const std::uint8_t* g;    // lowMask + 1 group entries, or nullptr
  const std::uint16_t* d16; // 256 displacements (16-bit tables)
  const std::uint32_t* d32; // 256 displacements (32-bit tables)
  const std::uint16_t* c16; // size + 1 check values, entry 0 unused
  const std::uint32_t* c32; // size + 1 check values, or nullptr
  std::uint32_t size;
};

struct PerfectHashLayout {
  std::uint32_t seed;
  std::uint32_t lowMask;  // 0xFF for the direct form (g == nullptr)
  std::uint32_t shift;
};

// The slot id of the key by the hash and displacement alone (no check), or
// 0 when the index falls beyond the table. Any length; the hash reads at
// most 28 bytes.
std::uint32_t PerfectHashSlot(const PerfectHashTable& table, const PerfectHashLayout& layout,
                              const std::uint8_t* key, std::uint32_t length);

// The id of the key, or 0: the slot, then its 16-bit check with
// `checkLength` in place of the byte length, then the 32-bit check when
// `useC32` and the table has one.
std::uint32_t PerfectHashLookup(const PerfectHashTable& table, const PerfectHashLayout& layout,
                                const std::uint8_t* key, std::uint32_t length,
                                std::uint32_t checkLength, bool useC32);

}  // namespace QV

#endif  // QV_TEXT_PERFECTHASHTABLE_H
