// The byte-key hash functions behind the static perfect-hash dictionaries,
// the keyed indexes of the reference database files, the enrichment tables
// and the value-name tables.
//
// Those tables were generated beforehand with exactly these functions, so each
// one reproduces its results bit for bit: same permutation tables, constants,
// treatment of the length and of the tail. Keys are read byte by byte (any
// alignment); multi-byte words are gathered little-endian; all arithmetic is
// unsigned and wraps.
//
// Every function is pure: it allocates nothing, never fails, keeps nothing
// between calls, and touches only the key, the constant tables and the state
// the caller hands in. Thread-safety: safe from any number of threads.
//
// A key pointer may be null only when its length is 0.
//
// Example: the 16-bit check value that a dictionary stores per entry
//   uint16_t check = static_cast<uint16_t>(key.size() ^ PearsonHash16(key.data(), key.size()));
//
// The text-key variants (hashing the characters of a string) build on the
// cores of HashCore.h.
#ifndef QV_ZBRL_BASE_HASH_H
#define QV_ZBRL_BASE_HASH_H

#include <cstdint>

namespace QV::ZBRL {

// Two Pearson lanes over every byte: the classic exclusive-or lane in bits
// 0..7 and an additive lane modulo 101 in bits 8..15. 0 for an empty key.
uint32_t PearsonHash16(const uint8_t* key, uint64_t length);

// Four additive Pearson lanes (modulo 3, 13, 59 and 101) over the first
// min(length, 28) bytes; packed as l3 << 24 | l59 << 16 | l13 << 8 | l101.
// 0 for an empty key.
uint32_t PearsonHash32(const uint8_t* key, uint32_t length);

// PearsonHash32 over every byte of the key.
uint32_t PearsonHash32Full(const uint8_t* key, uint32_t length);

// Jenkins' lookup2 (1996) with `seed` as its initial value. Unless
// `fullLength` is set, a key longer than 28 bytes is hashed over its first 28
// bytes only, while the length mixed in stays the whole length (its low 32
// bits). An empty key still mixes and gives an ordinary result.
uint32_t JenkinsLookup2Hash(const uint8_t* key, uint64_t length, uint32_t seed, bool fullLength);

// Jenkins' 256-bit checksum hash. `state` holds eight words, handed in as the
// seed and rewritten in place with the result.
void BlockHash256(const uint8_t* key, uint64_t length, uint32_t state[8]);

// h = length; per byte c: h = PearsonTableA[(h >> 24) ^ c] ^ (h << 8).
// Returns h & 0x04C11DB7; 0 for an empty key.
uint32_t ShiftXorHash(const uint8_t* key, uint32_t length);

// MurmurHash3, x64 128-bit variant, with two seeds: h1 and h2 carry the seeds
// in and the two halves of the result out. A negative length is outside the
// domain and is hashed as an empty key.
void Murmur3Hash128(const uint8_t* key, int32_t length, uint64_t* h1, uint64_t* h2);

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_HASH_H
