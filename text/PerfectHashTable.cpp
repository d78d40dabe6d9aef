// Lookups in the built-in perfect-hash tables (see PerfectHashTable.h).

#include "text/PerfectHashTable.h"

#include "base/Hash.h"

namespace QV {

std::uint32_t PerfectHashSlot(const PerfectHashTable& table, const PerfectHashLayout& layout,
                              const std::uint8_t* key, std::uint32_t length) {
  const std::uint32_t h = ZBRL::JenkinsLookup2Hash(key, length, layout.seed, false);
  const std::uint32_t group = table.g != nullptr ? table.g[h & layout.lowMask] : (h & 0xFFu);
  const std::uint32_t d = table.d32 != nullptr ? table.d32[group] : table.d16[group];
  const std::uint64_t id = static_cast<std::uint64_t>((h >> layout.shift) ^ d) + 1;
  return id <= table.size ? static_cast<std::uint32_t>(id) : 0;
}

std::uint32_t PerfectHashLookup(const PerfectHashTable& table, const PerfectHashLayout& layout,
                                const std::uint8_t* key, std::uint32_t length,
                                std::uint32_t checkLength, bool useC32) {
  const std::uint32_t id = PerfectHashSlot(table, layout, key, length);
  if (id == 0) return 0;
  const std::uint32_t c16 = (checkLength ^ ZBRL::PearsonHash16(key, length)) & 0xFFFFu;
  if (table.c16[id] != c16) return 0;
  if (useC32 && table.c32 != nullptr && table.c32[id] != ZBRL::PearsonHash32(key, length)) {
    return 0;
  }
  return id;
}

}  // namespace QV
