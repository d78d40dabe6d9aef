// Tests of the byte-key hash functions (base/Hash.h) and their tables.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/Hash.h"
#include "base/HashCore.h"
#include "base/HashPearsonTables.h"

namespace QV::ZBRL {
namespace {

const uint8_t kAbc[] = {'a', 'b', 'c'};

std::vector<uint8_t> Pattern(size_t n, uint8_t seed) {
  std::vector<uint8_t> key(n);
  for (size_t i = 0; i < n; ++i) key[i] = static_cast<uint8_t>(seed + i * 37 + (i >> 3));
  return key;
}

// ---- Tables -------------------------------------------------------------

TEST(PearsonTables, RowsAndDerivedLanes) {
  // First and last row of each permutation, as listed.
  const std::array<uint8_t, 4> aHead = {0x29, 0x23, 0xBE, 0x84};
  const std::array<uint8_t, 4> aTail = {0xFB, 0xDD, 0xBA, 0xAB};
  const std::array<uint8_t, 4> bHead = {0xF1, 0x52, 0x90, 0x49};
  const std::array<uint8_t, 4> bRow64 = {0x48, 0x75, 0xD9, 0x2A};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(PearsonTableA[i], aHead[i]);
    EXPECT_EQ(PearsonTableA[252 + i], aTail[i]);
    EXPECT_EQ(PearsonTableB[i], bHead[i]);
    EXPECT_EQ(PearsonTableB[0x40 + i], bRow64[i]);
  }
  struct Lane {
    const PearsonLaneTable& table;
    const PearsonTable& base;
    size_t period;
  };
  const Lane lanes[] = {{PearsonTableA101, PearsonTableA, 101},
                        {PearsonTableB3, PearsonTableB, 3},
                        {PearsonTableB13, PearsonTableB, 13},
                        {PearsonTableB59, PearsonTableB, 59},
                        {PearsonTableB101, PearsonTableB, 101}};
  for (const Lane& lane : lanes) {
    for (size_t i = 0; i < 512; ++i) {
      ASSERT_EQ(lane.table[i], lane.base[i % lane.period])
          << "period " << lane.period << " entry " << i;
    }
  }
}

// ---- The published vectors on "abc" ---------------------------------------

TEST(Hash, AbcVectors) {
  EXPECT_EQ(PearsonHash16(kAbc, 3), 0xB7B3u);
  EXPECT_EQ(PearsonHash32(kAbc, 3), 0x5236BEBEu);
  EXPECT_EQ(PearsonHash32Full(kAbc, 3), 0x5236BEBEu);
  EXPECT_EQ(JenkinsLookup2Hash(kAbc, 3, 0, false), 0x251E4793u);
  EXPECT_EQ(JenkinsLookup2Hash(kAbc, 3, 0, true), 0x251E4793u);
  EXPECT_EQ(ShiftXorHash(kAbc, 3), 0x00410D86u);

  uint32_t state[8];
  for (uint32_t& w : state) w = 0x9E3779B9u;
  BlockHash256(kAbc, 3, state);
  const uint32_t expected[8] = {0x317155D9, 0x4D1391E6, 0x8F57055F, 0xF3210D3A,
                                0x9FDBF7CE, 0xE1E1D909, 0x4D68DC89, 0x7D95ADA1};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(state[i], expected[i]) << "word " << i;

  uint64_t h1 = 0, h2 = 0;
  Murmur3Hash128(kAbc, 3, &h1, &h2);
  EXPECT_EQ(h1, 0xB4963F3F3FAD7867ull);
  EXPECT_EQ(h2, 0x3BA2744126CA2D52ull);
}

TEST(Hash, EmptyKey) {
  EXPECT_EQ(PearsonHash16(nullptr, 0), 0u);
  EXPECT_EQ(PearsonHash32(nullptr, 0), 0u);
  EXPECT_EQ(PearsonHash32Full(nullptr, 0), 0u);
  EXPECT_EQ(ShiftXorHash(nullptr, 0), 0u);

  // The mixing hashes still mix: the seed does not come back unchanged.
  EXPECT_NE(JenkinsLookup2Hash(nullptr, 0, 0, true), 0u);
  EXPECT_NE(JenkinsLookup2Hash(nullptr, 0, 1, true), JenkinsLookup2Hash(nullptr, 0, 0, true));
  uint32_t state[8];
  for (uint32_t& w : state) w = 0x9E3779B9u;
  BlockHash256(nullptr, 0, state);
  EXPECT_NE(state[0], 0x9E3779B9u);
  EXPECT_NE(state[7], 0x9E3779B9u);
  // MurmurHash3 of nothing with zero seeds is zero; other seeds mix.
  uint64_t h1 = 0, h2 = 0;
  Murmur3Hash128(nullptr, 0, &h1, &h2);
  EXPECT_EQ(h1, 0u);
  EXPECT_EQ(h2, 0u);
  h1 = 1;
  h2 = 1;
  Murmur3Hash128(nullptr, 0, &h1, &h2);
  EXPECT_NE(h1, 1u);
  EXPECT_NE(h2, 1u);
}

// ---- Pearson hashes -------------------------------------------------------

TEST(Hash, PearsonLanesFollowTheirRules) {
  // One byte c: u = A[c], v = A[c mod 101]; the 32-bit lanes each take
  // B[c mod p].
  for (uint32_t c = 0; c < 256; ++c) {
    const uint8_t key = static_cast<uint8_t>(c);
    EXPECT_EQ(PearsonHash16(&key, 1), (uint32_t{PearsonTableA[c % 101]} << 8) | PearsonTableA[c]);
    const uint32_t expected = (uint32_t{PearsonTableB[c % 3]} << 24) |
                              (uint32_t{PearsonTableB[c % 59]} << 16) |
                              (uint32_t{PearsonTableB[c % 13]} << 8) | PearsonTableB[c % 101];
    EXPECT_EQ(PearsonHash32(&key, 1), expected);
  }
}

TEST(Hash, PearsonHash32ReadsOnlyTheFirst28Bytes) {
  const std::vector<uint8_t> key = Pattern(36, 5);
  EXPECT_EQ(PearsonHash32(key.data(), 36), PearsonHash32(key.data(), 28));
  EXPECT_EQ(PearsonHash32Full(key.data(), 28), PearsonHash32(key.data(), 28));
  EXPECT_NE(PearsonHash32Full(key.data(), 36), PearsonHash32(key.data(), 36));
  // Both still read byte 27.
  std::vector<uint8_t> changed = key;
  changed[27] ^= 0x5A;
  EXPECT_NE(PearsonHash32(changed.data(), 36), PearsonHash32(key.data(), 36));
}

TEST(Hash, ShiftXorHashStartsFromTheLength) {
  // One byte c: h = A[(1 >> 24) ^ c] ^ (1 << 8).
  const uint8_t key = 0x61;
  EXPECT_EQ(ShiftXorHash(&key, 1), (uint32_t{PearsonTableA[0x61]} ^ 0x100u) & 0x04C11DB7u);
}

// ---- Jenkins lookup2 -----------------------------------------------------

// Jenkins' lookup2 in its published form (1996): the mix macro and the
// switch-case tail as he wrote them.
// clang-format off
#define PUBLISHED_LOOKUP2_MIX(a, b, c) \
  {                                    \
    a -= b; a -= c; a ^= (c >> 13);    \
    b -= c; b -= a; b ^= (a << 8);     \
    c -= a; c -= b; c ^= (b >> 13);    \
    a -= b; a -= c; a ^= (c >> 12);    \
    b -= c; b -= a; b ^= (a << 16);    \
    c -= a; c -= b; c ^= (b >> 5);     \
    a -= b; a -= c; a ^= (c >> 3);     \
    b -= c; b -= a; b ^= (a << 10);    \
    c -= a; c -= b; c ^= (b >> 15);    \
  }
// clang-format on

uint32_t PublishedLookup2(const uint8_t* k, uint32_t length, uint32_t initval) {
  uint32_t a = 0x9E3779B9u, b = 0x9E3779B9u, c = initval;
  uint32_t len = length;
  while (len >= 12) {
    a += k[0] + (uint32_t{k[1]} << 8) + (uint32_t{k[2]} << 16) + (uint32_t{k[3]} << 24);
    b += k[4] + (uint32_t{k[5]} << 8) + (uint32_t{k[6]} << 16) + (uint32_t{k[7]} << 24);
    c += k[8] + (uint32_t{k[9]} << 8) + (uint32_t{k[10]} << 16) + (uint32_t{k[11]} << 24);
    PUBLISHED_LOOKUP2_MIX(a, b, c);
    k += 12;
    len -= 12;
  }
  c += length;
  switch (len) {
    case 11:
      c += uint32_t{k[10]} << 24;
      [[fallthrough]];
    case 10:
      c += uint32_t{k[9]} << 16;
      [[fallthrough]];
    case 9:
      c += uint32_t{k[8]} << 8;
      [[fallthrough]];
    case 8:
      b += uint32_t{k[7]} << 24;
      [[fallthrough]];
    case 7:
      b += uint32_t{k[6]} << 16;
      [[fallthrough]];
    case 6:
      b += uint32_t{k[5]} << 8;
      [[fallthrough]];
    case 5:
      b += k[4];
      [[fallthrough]];
    case 4:
      a += uint32_t{k[3]} << 24;
      [[fallthrough]];
    case 3:
      a += uint32_t{k[2]} << 16;
      [[fallthrough]];
    case 2:
      a += uint32_t{k[1]} << 8;
      [[fallthrough]];
    case 1:
      a += k[0];
      break;
    default:
      break;
  }
  PUBLISHED_LOOKUP2_MIX(a, b, c);
  return c;
}

TEST(Hash, Lookup2MatchesThePublishedFormAtEveryTailLength) {
  // Lengths 0 to 40 cover every tail (0..11) after zero to three blocks,
  // including the 11 / 12 / 13 boundary.
  const std::vector<uint8_t> key = Pattern(40, 0xC3);
  const uint32_t seeds[] = {0, 1, 0x9E3779B9u, 0xECC69356u};
  for (uint32_t seed : seeds) {
    for (uint32_t n = 0; n <= 40; ++n) {
      ASSERT_EQ(JenkinsLookup2Hash(key.data(), n, seed, true),
                PublishedLookup2(key.data(), n, seed))
          << "length " << n << " seed " << seed;
      if (n <= 28) {
        ASSERT_EQ(JenkinsLookup2Hash(key.data(), n, seed, false),
                  PublishedLookup2(key.data(), n, seed))
            << "length " << n << " seed " << seed;
      }
    }
  }
}

TEST(Hash, Lookup2TailBytesLandAboveTheLengthInC) {
  // In an 11-byte key, bytes 8, 9 and 10 are added into c at bits 8, 16 and
  // 24, exactly as if they were part of the seed.
  std::vector<uint8_t> key = Pattern(11, 0x11);
  std::vector<uint8_t> cleared = key;
  cleared[8] = cleared[9] = cleared[10] = 0;
  const uint32_t seed = 0x12345678u;
  const uint32_t shifted =
      seed + (uint32_t{key[8]} << 8) + (uint32_t{key[9]} << 16) + (uint32_t{key[10]} << 24);
  EXPECT_EQ(JenkinsLookup2Hash(key.data(), 11, seed, true),
            JenkinsLookup2Hash(cleared.data(), 11, shifted, true));
}

TEST(Hash, Lookup2WithoutTheFlagHashesA28BytePrefixButMixesTheWholeLength) {
  const std::vector<uint8_t> key = Pattern(36, 0x42);
  const uint32_t seed = 0x3C6EF372u;
  const uint32_t prefixOnly = JenkinsLookup2Hash(key.data(), 36, seed, false);
  EXPECT_NE(prefixOnly, JenkinsLookup2Hash(key.data(), 36, seed, true));
  EXPECT_NE(prefixOnly, JenkinsLookup2Hash(key.data(), 28, seed, false));

  // Bytes past the 28th do not count without the flag, and do with it.
  std::vector<uint8_t> otherTail = key;
  for (size_t i = 28; i < 36; ++i) otherTail[i] ^= 0xFF;
  EXPECT_EQ(JenkinsLookup2Hash(otherTail.data(), 36, seed, false), prefixOnly);
  EXPECT_NE(JenkinsLookup2Hash(otherTail.data(), 36, seed, true),
            JenkinsLookup2Hash(key.data(), 36, seed, true));

  // The length mixed in is the key's whole length: the lengths 29..36 give
  // eight different results over the same 28 bytes.
  std::vector<uint32_t> results;
  for (uint64_t n = 29; n <= 36; ++n)
    results.push_back(JenkinsLookup2Hash(key.data(), n, seed, false));
  for (size_t i = 0; i < results.size(); ++i) {
    for (size_t j = i + 1; j < results.size(); ++j) EXPECT_NE(results[i], results[j]);
  }
}

TEST(Hash, Lookup2MixesTheLow32BitsOfALongLength) {
  // Without the flag only 28 bytes are read, so a huge length is cheap.
  const std::vector<uint8_t> key = Pattern(28, 7);
  const uint64_t huge = (uint64_t{1} << 32) + 40;
  EXPECT_EQ(JenkinsLookup2Hash(key.data(), huge, 9, false),
            JenkinsLookup2Hash(key.data(), 40, 9, false));
}

// ---- BlockHash256 ----------------------------------------------------------

struct State {
  uint32_t w[8];
};

State Seeded(uint32_t seed) {
  State s;
  for (uint32_t i = 0; i < 8; ++i) s.w[i] = seed * (i + 1);
  return s;
}

void ExpectSameState(const State& a, const State& b, const char* what) {
  for (int i = 0; i < 8; ++i) EXPECT_EQ(a.w[i], b.w[i]) << what << ", word " << i;
}

TEST(Hash, BlockHash256TailBytesAreAddedBeforeTheMix) {
  // Every tail byte is added into its state word before the final mix, so
  // moving it into the handed-in state gives the same result. For a 31-byte
  // key, bytes 28..30 go to word 7 at bits 8, 16 and 24.
  const std::vector<uint8_t> key = Pattern(31, 0x77);
  State direct = Seeded(0x9E3779B9u);
  BlockHash256(key.data(), 31, direct.w);

  State moved = Seeded(0x9E3779B9u);
  for (size_t j = 0; j < 28; ++j) moved.w[j / 4] += uint32_t{key[j]} << (8 * (j % 4));
  moved.w[7] += (uint32_t{key[28]} << 8) + (uint32_t{key[29]} << 16) + (uint32_t{key[30]} << 24);
  const std::vector<uint8_t> zeros(31, 0);
  BlockHash256(zeros.data(), 31, moved.w);
  ExpectSameState(direct, moved, "31 bytes");
}

TEST(Hash, BlockHash256BlockWordsAreAddedBeforeTheMix) {
  // A 32-byte key is one block: words added little-endian, no tail. A
  // 33-byte key adds its block the same way before its one-byte tail.
  for (size_t n : {32u, 33u}) {
    std::vector<uint8_t> key = Pattern(n, 0x19);
    State direct = Seeded(0x3C6EF372u);
    BlockHash256(key.data(), n, direct.w);

    State moved = Seeded(0x3C6EF372u);
    for (size_t j = 0; j < 32; ++j) moved.w[j / 4] += uint32_t{key[j]} << (8 * (j % 4));
    std::vector<uint8_t> rest(n, 0);
    if (n == 33) rest[32] = key[32];
    BlockHash256(rest.data(), n, moved.w);
    ExpectSameState(direct, moved, n == 32 ? "32 bytes" : "33 bytes");
  }
}

TEST(Hash, BlockHash256OfBytesEqualsTheByteByByteHashAtEveryLength) {
  // The byte-array hash reads words; the hash over a byte source (the one
  // texts take) reads byte by byte. They agree on every tail length, with
  // and without whole blocks before it.
  const std::vector<uint8_t> key = Pattern(100, 0xA5);
  for (size_t n = 0; n <= key.size(); ++n) {
    State words = Seeded(0x9E3779B9u);
    BlockHash256(key.data(), n, words.w);
    State bytes = Seeded(0x9E3779B9u);
    const uint8_t* p = key.data();
    BlockHash256Over([&p] { return *p++; }, n, bytes.w);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(words.w[i], bytes.w[i]) << n << " bytes, word " << i;
  }
}

TEST(Hash, BlockHash256LengthGoesIntoWord7) {
  // The length is added to word 7: over zero bytes, a 30-byte key hashed
  // from word 7 raised by 1 equals the 31-byte key.
  const uint8_t key[31] = {};
  State as30 = Seeded(5);
  State as31 = Seeded(5);
  as30.w[7] += 1;  // 30 + 1 == 31
  BlockHash256(key, 30, as30.w);
  BlockHash256(key, 31, as31.w);
  ExpectSameState(as30, as31, "length into word 7");
}

// ---- MurmurHash3 x64 128 ---------------------------------------------------

TEST(Hash, Murmur3PassesThePublishedVerification) {
  // The published check of MurmurHash3_x64_128: hash the keys {}, {0},
  // {0, 1}, ... {0..254} with seed 256 - length, hash the 256 results with
  // seed 0; the first four bytes of that, little-endian, are 0x6384BA69.
  // Both seed words carry the same seed, as in the published function.
  uint8_t key[256];
  uint8_t results[256 * 16];
  for (int i = 0; i < 256; ++i) {
    key[i] = static_cast<uint8_t>(i);
    uint64_t h1 = static_cast<uint64_t>(256 - i);
    uint64_t h2 = h1;
    Murmur3Hash128(key, i, &h1, &h2);
    for (int b = 0; b < 8; ++b) {
      results[i * 16 + b] = static_cast<uint8_t>(h1 >> (8 * b));
      results[i * 16 + 8 + b] = static_cast<uint8_t>(h2 >> (8 * b));
    }
  }
  uint64_t h1 = 0, h2 = 0;
  Murmur3Hash128(results, sizeof results, &h1, &h2);
  EXPECT_EQ(static_cast<uint32_t>(h1), 0x6384BA69u);
}

TEST(Hash, Murmur3TakesTwoIndependentSeeds) {
  uint64_t a1 = 0, a2 = 0;
  uint64_t b1 = 0, b2 = 1;
  Murmur3Hash128(kAbc, 3, &a1, &a2);
  Murmur3Hash128(kAbc, 3, &b1, &b2);
  EXPECT_NE(a1, b1);
  EXPECT_NE(a2, b2);
}

TEST(Hash, Murmur3NegativeLengthIsAnEmptyKey) {
  uint64_t a1 = 7, a2 = 8, b1 = 7, b2 = 8;
  Murmur3Hash128(kAbc, -3, &a1, &a2);
  Murmur3Hash128(nullptr, 0, &b1, &b2);
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
}

// ---- Keys need no alignment ------------------------------------------------

TEST(Hash, UnalignedKeysHashAlike) {
  const std::vector<uint8_t> key = Pattern(45, 0x2B);
  std::vector<uint8_t> buffer(key.size() + 3);
  for (size_t offset = 1; offset <= 3; ++offset) {
    std::memcpy(buffer.data() + offset, key.data(), key.size());
    const uint8_t* k = buffer.data() + offset;
    EXPECT_EQ(JenkinsLookup2Hash(k, 45, 3, true), JenkinsLookup2Hash(key.data(), 45, 3, true));
    State a = Seeded(1), b = Seeded(1);
    BlockHash256(k, 45, a.w);
    BlockHash256(key.data(), 45, b.w);
    ExpectSameState(a, b, "unaligned");
    uint64_t x1 = 1, x2 = 2, y1 = 1, y2 = 2;
    Murmur3Hash128(k, 45, &x1, &x2);
    Murmur3Hash128(key.data(), 45, &y1, &y2);
    EXPECT_EQ(x1, y1);
    EXPECT_EQ(x2, y2);
  }
}

}  // namespace
}  // namespace QV::ZBRL
