// Lookups in the static perfect-hash dictionaries.

#include "text/PerfectHashDictionary.h"

#include "base/Hash.h"

namespace QV {

std::uint32_t PermuteBits(std::uint32_t x, std::uint32_t b) {
  if (b == 0 || b > 32) return 0;
  const std::uint64_t mask = (b == 32) ? 0xFFFFFFFFull : ((1ull << b) - 1);
  const std::uint32_t c2 = 1 + b / 2, c3 = 1 + b / 3, c4 = 1 + b / 4, c5 = 1 + b / 5;
  std::uint64_t v = x & mask;
  for (int i = 0; i < 20; ++i) {
    v = (v + (v << c2)) & mask;
    v ^= v >> c3;
    v = (v + (v << c4)) & mask;
    v ^= v >> c5;
  }
  return static_cast<std::uint32_t>(v);
}

static std::uint32_t Displacement(const PerfectHashDictionary& dict, std::uint32_t slot) {
  if (dict.form == PerfectHashForm::kOneLevel) {
    if (dict.tab16 != nullptr) return dict.tab16[slot];
    return dict.tab8 != nullptr ? dict.tab8[slot] : 0;
  }
  if (dict.tab8 == nullptr) return 0;
  const std::uint8_t s = dict.tab8[slot];
  if (dict.scramble32 != nullptr) return dict.scramble32[s];
  return dict.scramble16 != nullptr ? dict.scramble16[s] : 0;
}

std::uint32_t PerfectHashCandidate(const PerfectHashDictionary& dict, const std::uint8_t* key,
                                   std::uint32_t length) {
  if (dict.n == 0 || dict.tabBits > 31) return 0;
  const std::uint32_t low = (1u << dict.tabBits) - 1;
  std::uint32_t index;
  if (dict.form == PerfectHashForm::kBlock) {
    std::uint32_t state[8];
    for (std::uint32_t& w : state) w = dict.seed;
    ZBRL::BlockHash256(key, length, state);
    index = (state[0] & low) ^ Displacement(dict, state[1] & low);
  } else {
    const std::uint32_t h = ZBRL::JenkinsLookup2Hash(key, length, dict.seed, dict.fullLength);
    const std::uint32_t high = dict.shift >= 32 ? 0 : (h >> dict.shift);
    index = high ^ Displacement(dict, h & low);
  }
  const std::uint32_t e = index + 1;  // 0 when the index wrapped
  if (e == 0 || e > dict.n) return 0;
  return e;
}

bool PerfectHashCheck32(const PerfectHashDictionary& dict, std::uint32_t e,
                        const std::uint8_t* key, std::uint32_t length) {
  if (dict.check32 == nullptr) return true;
  return dict.check32[e] == (dict.check32Full ? ZBRL::PearsonHash32Full(key, length)
                                              : ZBRL::PearsonHash32(key, length));
}

bool PerfectHashCheck16(const PerfectHashDictionary& dict, std::uint32_t e,
                        const std::uint8_t* key, std::uint32_t length) {
  const std::uint16_t want = static_cast<std::uint16_t>(length ^ ZBRL::PearsonHash16(key, length));
  return dict.check16 != nullptr && dict.check16[e] == want;
}

std::uint32_t PerfectHashLookup(const PerfectHashDictionary& dict, const std::uint8_t* key,
                                std::uint32_t length) {
  if (length < dict.minLength || length > dict.maxLength) return 0;
  const std::uint32_t e = PerfectHashCandidate(dict, key, length);
  if (e == 0) return 0;
  // The stored length first: one byte read turns most keys of another
  // word away before the check hash over the whole key.
  if (dict.length8 != nullptr && dict.length8[e] != length) return 0;
  if (!PerfectHashCheck32(dict, e, key, length)) return 0;
  if (!PerfectHashCheck16(dict, e, key, length)) return 0;
  return e;
}

}  // namespace QV
