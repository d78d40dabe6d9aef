// Building blocks of the hash family, shared by the byte-key functions of
// Hash.h and by the functions that hash the characters of a string.
//
// A key is handed to the cores below as a byte reader: a callable that yields
// the key's next byte (uint8_t) on each call, in key order. The byte-key
// functions read a plain byte array; a text function reads, say, the low
// eight bits of each character, without copying the key anywhere. A core calls
// the reader exactly as many times as it is told to hash bytes, never more.
//
// Everything here is a pure function of its arguments: no allocation, no
// state kept between calls. Thread-safety: safe from any number of threads.
#ifndef QV_ZBRL_BASE_HASH_CORE_H
#define QV_ZBRL_BASE_HASH_CORE_H

#include <cstdint>

#include "base/HashPearsonTables.h"

namespace QV::ZBRL {

// The seed of lookup2's first two words: the golden ratio.
inline constexpr uint32_t kLookup2GoldenRatio = 0x9E3779B9u;

// The number of key bytes that the length-limited hashes read at most.
inline constexpr uint64_t kHashPrefixLimit = 28;

// One step of PearsonHash16: the exclusive-or lane u and the additive lane v
// (modulo 101) take the byte c.
inline void PearsonHash16Step(uint32_t& u, uint32_t& v, uint8_t c) {
  u = PearsonTableA[(u ^ c) & 0xFFu];
  v = PearsonTableA101[v + c];
}

// PearsonHash16 over `length` bytes taken from `next`: (v << 8) | u, so 0 for
// an empty key.
template <typename ByteReader>
uint32_t PearsonHash16Over(ByteReader&& next, uint64_t length) {
  uint32_t u = 0;
  uint32_t v = 0;
  for (uint64_t i = 0; i < length; ++i) PearsonHash16Step(u, v, static_cast<uint8_t>(next()));
  return (v << 8) | u;
}

// Four bytes from `next`, the first in bits 0..7 (little-endian).
template <typename ByteReader>
uint32_t ReadWordLittleEndian(ByteReader& next) {
  uint32_t w = static_cast<uint8_t>(next());
  w |= static_cast<uint32_t>(static_cast<uint8_t>(next())) << 8;
  w |= static_cast<uint32_t>(static_cast<uint8_t>(next())) << 16;
  w |= static_cast<uint32_t>(static_cast<uint8_t>(next())) << 24;
  return w;
}

// The nine-step mix of Jenkins' lookup2.
// clang-format off
inline void Lookup2Mix(uint32_t& a, uint32_t& b, uint32_t& c) {
  a -= b; a -= c; a ^= (c >> 13);
  b -= c; b -= a; b ^= (a << 8);
  c -= a; c -= b; c ^= (b >> 13);
  a -= b; a -= c; a ^= (c >> 12);
  b -= c; b -= a; b ^= (a << 16);
  c -= a; c -= b; c ^= (b >> 5);
  a -= b; a -= c; a ^= (c >> 3);
  b -= c; b -= a; b ^= (a << 10);
  c -= a; c -= b; c ^= (b >> 15);
}
// clang-format on

// Jenkins' lookup2 over `count` bytes taken from `next`, with `seed` as the
// initial value of c and `mixedLength` as the length added to c before the
// tail. The two differ when a caller hashes only a prefix of a longer key.
template <typename ByteReader>
uint32_t JenkinsLookup2Over(ByteReader&& next, uint64_t count, uint32_t mixedLength,
                            uint32_t seed) {
  uint32_t a = kLookup2GoldenRatio;
  uint32_t b = kLookup2GoldenRatio;
  uint32_t c = seed;
  uint64_t n = count;
  while (n >= 12) {
    a += ReadWordLittleEndian(next);
    b += ReadWordLittleEndian(next);
    c += ReadWordLittleEndian(next);
    Lookup2Mix(a, b, c);
    n -= 12;
  }
  c += mixedLength;
  // Tail of 0..11 bytes: bytes 0..3 into a, 4..7 into b, 8..10 into c from
  // bit 8 up (bits 0..7 of c hold the length).
  for (uint64_t j = 0; j < n; ++j) {
    const uint32_t byte = static_cast<uint8_t>(next());
    if (j < 4) {
      a += byte << (8 * j);
    } else if (j < 8) {
      b += byte << (8 * (j - 4));
    } else {
      c += byte << (8 * (j - 7));
    }
  }
  Lookup2Mix(a, b, c);
  return c;
}

// The eight-word mix of Jenkins' 256-bit checksum hash, over state words 0..7.
// clang-format off
inline void BlockHash256Mix(uint32_t s[8]) {
  uint32_t a = s[0], b = s[1], c = s[2], d = s[3], e = s[4], f = s[5], g = s[6], h = s[7];
  a ^= b << 11; d += a; b += c;
  b ^= c >> 2;  e += b; c += d;
  c ^= d << 8;  f += c; d += e;
  d ^= e >> 16; g += d; e += f;
  e ^= f << 10; h += e; f += g;
  f ^= g >> 4;  a += f; g += h;
  g ^= h << 8;  b += g; h += a;
  h ^= a >> 9;  c += h; a += b;
  s[0] = a; s[1] = b; s[2] = c; s[3] = d; s[4] = e; s[5] = f; s[6] = g; s[7] = h;
}
// clang-format on

// BlockHash256 over `length` bytes taken from `next`; `state` (eight words)
// is read and rewritten in place.
template <typename ByteReader>
void BlockHash256Over(ByteReader&& next, uint64_t length, uint32_t state[8]) {
  uint64_t n = length;
  while (n >= 32) {
    for (int i = 0; i < 8; ++i) state[i] += ReadWordLittleEndian(next);
    for (int round = 0; round < 4; ++round) BlockHash256Mix(state);
    n -= 32;
  }
  state[7] += static_cast<uint32_t>(length);
  // Tail of 0..31 bytes: byte j < 28 into word j / 4; bytes 28..30 into
  // word 7 from bit 8 up (bits 0..7 of word 7 hold the length).
  for (uint64_t j = 0; j < n; ++j) {
    const uint32_t byte = static_cast<uint8_t>(next());
    if (j < 28) {
      state[j / 4] += byte << (8 * (j % 4));
    } else {
      state[7] += byte << (8 * (j - 27));
    }
  }
  for (int round = 0; round < 4; ++round) BlockHash256Mix(state);
}

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_HASH_CORE_H
