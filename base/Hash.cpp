// The byte-key hash functions; see Hash.h.
#include "base/Hash.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "base/HashCore.h"
#include "base/HashPearsonTables.h"

namespace QV::ZBRL {

namespace {
// Reads a byte array front to back.
struct ByteArrayReader {
  const uint8_t* p;
  uint8_t operator()() { return *p++; }
};
}  // namespace

static uint32_t PearsonHash32Over(const uint8_t* key, uint64_t length) {
  uint32_t l3 = 0, l13 = 0, l59 = 0, l101 = 0;
  for (uint64_t i = 0; i < length; ++i) {
    const uint8_t c = key[i];
    l3 = PearsonTableB3[l3 + c];
    l13 = PearsonTableB13[l13 + c];
    l59 = PearsonTableB59[l59 + c];
    l101 = PearsonTableB101[l101 + c];
  }
  return (l3 << 24) | (l59 << 16) | (l13 << 8) | l101;
}

static constexpr uint64_t kMurmurC1 = 0x87C37B91114253D5ull;
static constexpr uint64_t kMurmurC2 = 0x4CF5AD432745937Full;

// The scrambles of Murmur3's two key words, in a block and in the tail.
static uint64_t Murmur3ScrambleK1(uint64_t k1) {
  return std::rotl(k1 * kMurmurC1, 31) * kMurmurC2;
}
static uint64_t Murmur3ScrambleK2(uint64_t k2) {
  return std::rotl(k2 * kMurmurC2, 33) * kMurmurC1;
}

static uint64_t Murmur3Fmix64(uint64_t k) {
  k ^= k >> 33;
  k *= 0xFF51AFD7ED558CCDull;
  k ^= k >> 33;
  k *= 0xC4CEB9FE1A85EC53ull;
  k ^= k >> 33;
  return k;
}

// `count` bytes (1..8) from p, little-endian.
static uint64_t ReadLittleEndian64(const uint8_t* p, int count) {
  uint64_t w = 0;
  for (int i = 0; i < count; ++i) w |= static_cast<uint64_t>(p[i]) << (8 * i);
  return w;
}

uint32_t PearsonHash16(const uint8_t* key, uint64_t length) {
  return PearsonHash16Over(ByteArrayReader{key}, length);
}

uint32_t PearsonHash32(const uint8_t* key, uint32_t length) {
  return PearsonHash32Over(key, std::min<uint64_t>(length, kHashPrefixLimit));
}

uint32_t PearsonHash32Full(const uint8_t* key, uint32_t length) {
  return PearsonHash32Over(key, length);
}

// Four bytes of a byte array, the first in bits 0..7.
static uint32_t LoadLittleEndian32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The same hash as JenkinsLookup2Over on a byte reader, reading the array's
// words whole and its tail without a test per byte: the dictionaries hash
// every key they are asked for.
uint32_t JenkinsLookup2Hash(const uint8_t* key, uint64_t length, uint32_t seed, bool fullLength) {
  uint64_t n = fullLength ? length : std::min(length, kHashPrefixLimit);
  uint32_t a = kLookup2GoldenRatio;
  uint32_t b = kLookup2GoldenRatio;
  uint32_t c = seed;
  const uint8_t* p = key;
  for (; n >= 12; n -= 12, p += 12) {
    a += LoadLittleEndian32(p);
    b += LoadLittleEndian32(p + 4);
    c += LoadLittleEndian32(p + 8);
    Lookup2Mix(a, b, c);
  }
  c += static_cast<uint32_t>(length);
  // Tail bytes 8..10 go into c from bit 8 up (bits 0..7 hold the length).
  switch (n) {
    case 11: c += uint32_t{p[10]} << 24; [[fallthrough]];
    case 10: c += uint32_t{p[9]} << 16; [[fallthrough]];
    case 9: c += uint32_t{p[8]} << 8; [[fallthrough]];
    case 8: b += uint32_t{p[7]} << 24; [[fallthrough]];
    case 7: b += uint32_t{p[6]} << 16; [[fallthrough]];
    case 6: b += uint32_t{p[5]} << 8; [[fallthrough]];
    case 5: b += p[4]; [[fallthrough]];
    case 4: a += uint32_t{p[3]} << 24; [[fallthrough]];
    case 3: a += uint32_t{p[2]} << 16; [[fallthrough]];
    case 2: a += uint32_t{p[1]} << 8; [[fallthrough]];
    case 1: a += p[0]; [[fallthrough]];
    default: break;
  }
  Lookup2Mix(a, b, c);
  return c;
}

// Four bytes of `p`, the first in bits 0..7 (little-endian).
static uint32_t LoadWordLittleEndian(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// BlockHash256Over a byte array, the tail read a word at a time: the four
// bytes a state word takes one by one at their shifts sum to their
// little-endian word, and the missing bytes of a short tail add zero.
void BlockHash256(const uint8_t* key, uint64_t length, uint32_t state[8]) {
  uint64_t n = length;
  const uint8_t* p = key;
  while (n >= 32) {
    for (int i = 0; i < 8; ++i) state[i] += LoadWordLittleEndian(p + 4 * i);
    for (int round = 0; round < 4; ++round) BlockHash256Mix(state);
    p += 32;
    n -= 32;
  }
  state[7] += static_cast<uint32_t>(length);
  uint8_t tail[32] = {};
  if (n != 0) std::memcpy(tail, p, static_cast<std::size_t>(n));
  for (int i = 0; i < 7; ++i) state[i] += LoadWordLittleEndian(tail + 4 * i);
  // Bytes 28..30 go into word 7 from bit 8 up (bits 0..7 hold the length).
  state[7] += LoadWordLittleEndian(tail + 28) << 8;
  for (int round = 0; round < 4; ++round) BlockHash256Mix(state);
}

uint32_t ShiftXorHash(const uint8_t* key, uint32_t length) {
  uint32_t h = length;
  for (uint32_t i = 0; i < length; ++i) h = PearsonTableA[(h >> 24) ^ key[i]] ^ (h << 8);
  return h & 0x04C11DB7u;
}

void Murmur3Hash128(const uint8_t* key, int32_t length, uint64_t* h1Inout, uint64_t* h2Inout) {
  const uint32_t len = length > 0 ? static_cast<uint32_t>(length) : 0;
  uint64_t h1 = *h1Inout;
  uint64_t h2 = *h2Inout;

  const uint32_t blocks = len / 16;
  for (uint32_t i = 0; i < blocks; ++i) {
    const uint8_t* block = key + 16 * static_cast<uint64_t>(i);
    h1 ^= Murmur3ScrambleK1(ReadLittleEndian64(block, 8));
    h1 = std::rotl(h1, 27) + h2;
    h1 = h1 * 5 + 0x52DCE729u;
    h2 ^= Murmur3ScrambleK2(ReadLittleEndian64(block + 8, 8));
    h2 = std::rotl(h2, 31) + h1;
    h2 = h2 * 5 + 0x38495AB5u;
  }

  const uint8_t* tail = key + 16 * static_cast<uint64_t>(blocks);
  const int rest = static_cast<int>(len & 15);
  if (rest > 8) h2 ^= Murmur3ScrambleK2(ReadLittleEndian64(tail + 8, rest - 8));
  if (rest > 0) h1 ^= Murmur3ScrambleK1(ReadLittleEndian64(tail, std::min(rest, 8)));

  h1 ^= len;
  h2 ^= len;
  h1 += h2;
  h2 += h1;
  h1 = Murmur3Fmix64(h1);
  h2 = Murmur3Fmix64(h2);
  h1 += h2;
  h2 += h1;
  *h1Inout = h1;
  *h2Inout = h2;
}

}  // namespace QV::ZBRL
