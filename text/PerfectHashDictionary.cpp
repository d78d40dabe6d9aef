// Lookups in the static perfect-hash dictionaries.

#include "text/PerfectHashDictionary.h"

#include "base/Hash.h"
#include "base/HashCore.h"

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

// The checks of candidate e (0: none) for the key.
static std::uint32_t Confirmed(const PerfectHashDictionary& dict, std::uint32_t e,
                               const std::uint8_t* key, std::uint32_t length) {
  if (e == 0) return 0;
  // The stored length first: one byte read turns most keys of another
  // word away before the check hash over the whole key.
  if (dict.length8 != nullptr && dict.length8[e] != length) return 0;
  if (!PerfectHashCheck32(dict, e, key, length)) return 0;
  if (!PerfectHashCheck16(dict, e, key, length)) return 0;
  return e;
}

std::uint32_t PerfectHashLookup(const PerfectHashDictionary& dict, const std::uint8_t* key,
                                std::uint32_t length) {
  if (length < dict.minLength || length > dict.maxLength) return 0;
  return Confirmed(dict, PerfectHashCandidate(dict, key, length), key, length);
}

namespace {

std::uint32_t Word32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

// The low `bytes` (0 to 4) bytes of w.
std::uint32_t LowBytes(std::uint32_t w, std::uint32_t bytes) {
  return bytes >= 4 ? w : w & ((std::uint32_t{1} << (8 * bytes)) - 1);
}

}  // namespace

PerfectHashPrefixes::PerfectHashPrefixes(const PerfectHashDictionary& dict,
                                         const std::uint8_t* key, std::uint32_t length)
    : m_dict(dict), m_key(key), m_length(length) {
  if (dict.form != PerfectHashForm::kBlock || length > kMaxKeyBytes) return;
  for (std::uint32_t i = 0; i < length; ++i) m_bytes[i] = key[i];
  m_key = m_bytes;
  m_shared = true;
  for (std::uint32_t& w : m_afterBlock) w = dict.seed;
  if (length >= 32) {
    for (std::uint32_t i = 0; i < 8; ++i) m_afterBlock[i] += Word32(m_bytes + 4 * i);
    for (int round = 0; round < 4; ++round) ZBRL::BlockHash256Mix(m_afterBlock);
  }
}

std::uint32_t PerfectHashPrefixes::Candidate(std::uint32_t length) const {
  if (length > m_length) return 0;
  if (!m_shared) return PerfectHashCandidate(m_dict, m_key, length);
  if (m_dict.n == 0 || m_dict.tabBits > 31) return 0;
  // As BlockHash256: whole 32-byte blocks (here at most one), the length
  // into word 7, tail byte j < 28 into word j / 4, bytes 28..30 into word 7
  // from bit 8 up; the additions commute, so each word takes its tail bytes
  // at once.
  std::uint32_t state[8];
  const std::uint8_t* tail = m_bytes;
  std::uint32_t n = length;
  if (length >= 32) {
    for (int i = 0; i < 8; ++i) state[i] = m_afterBlock[i];
    tail += 32;
    n -= 32;
  } else {
    for (std::uint32_t& w : state) w = m_dict.seed;
  }
  state[7] += length;
  for (std::uint32_t w = 0; w < 7 && 4 * w < n; ++w) {
    state[w] += LowBytes(Word32(tail + 4 * w), n - 4 * w);
  }
  if (n > 28) state[7] += LowBytes(Word32(tail + 28), n - 28) << 8;
  for (int round = 0; round < 4; ++round) ZBRL::BlockHash256Mix(state);
  const std::uint32_t low = (1u << m_dict.tabBits) - 1;
  const std::uint32_t index = (state[0] & low) ^ Displacement(m_dict, state[1] & low);
  const std::uint32_t e = index + 1;  // 0 when the index wrapped
  if (e == 0 || e > m_dict.n) return 0;
  return e;
}

std::uint32_t PerfectHashPrefixes::Find(std::uint32_t length) const {
  if (length > m_length || length < m_dict.minLength || length > m_dict.maxLength) return 0;
  return Confirmed(m_dict, Candidate(length), m_key, length);
}

}  // namespace QV
