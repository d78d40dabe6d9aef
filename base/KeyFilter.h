// KeyFilter: a bit per slot over the keys of a fixed table, set for every
// key's slot by the table generator. A clear bit proves a key absent, so a
// lookup that tries many parts of a text can leave most of them before their
// hash; a set bit says nothing and the table is asked as before.
//
// The slot mixes the key's length, first three and last two bytes (0 where
// the key is shorter). tools/gen_word_tables.py (`key_filter_slot`) computes
// the same slots; the two must change together.
//
//     if (!KeyFilterAdmits(filter, 16, key, length)) return 0;
//
// Thread-safety: pure functions over read-only data.
#ifndef QV_BASE_KEYFILTER_H
#define QV_BASE_KEYFILTER_H

#include <cstdint>

namespace QV {

constexpr std::uint32_t KeyFilterSlot(const std::uint8_t* key, std::uint32_t n,
                                      std::uint32_t bits) {
  auto at = [&](std::uint32_t i) -> std::uint32_t { return i < n ? key[i] : 0u; };
  std::uint32_t h = n * 0x9E3779B1u;
  h ^= at(0) | (at(1) << 8) | (at(2) << 16) | (n >= 1 ? at(n - 1) << 24 : 0u);
  h *= 0x85EBCA6Bu;
  h ^= (n >= 2 ? at(n - 2) << 7 : 0u) ^ (h >> 13);
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h & ((1u << bits) - 1);
}

// False only when the filter is given (of 2^6 to 2^31 bits) and the key's
// bit is clear.
inline bool KeyFilterAdmits(const std::uint64_t* filter, std::uint32_t bits,
                            const std::uint8_t* key, std::uint32_t n) {
  if (filter == nullptr || bits < 6 || bits > 31) return true;
  const std::uint32_t slot = KeyFilterSlot(key, n, bits);
  return (filter[slot >> 6] & (std::uint64_t{1} << (slot & 63))) != 0;
}

}  // namespace QV

#endif  // QV_BASE_KEYFILTER_H
