// US keyword dictionaries: eight built-in key sets of the US word tables, the
// US line parser and the CASS matcher, each a static minimal perfect hash.
// The keys themselves are not stored: a hash of the key selects one entry
// number, and check values computed from the key confirm or refuse the hit.
// The two word dictionaries also give each entry 16 word-class bits.
//
//     std::uint32_t entry = 0;
//     std::uint16_t classes = LookupUsPlainWordClass(word, length, &entry);
//     if (FindUsStateSpelling(key, keyLength) != 0) ...      // "NEWYORKUSA"
//
// Lookup of a key of n bytes in a set:
//   h     = lookup2 of the first m = min(n, 28) bytes, seeded with the set's
//           seed, the full length n mixed in
//   e     = ((h >> shift) XOR D[h AND lowMask]) + 1      (direct form), or
//           ((h >> shift) XOR D2[D1[h AND lowMask]]) + 1 (two levels)
//   found when e <= N and the stored checks of e hold: the 32-bit check
//   PearsonHash32 of the first m bytes, the 16-bit check n XOR PearsonHash16
//   of all n bytes (base/Hash.h).
// A set with N = 0 holds nothing. Keys are bytes taken unsigned.
//
// Key forms of the callers: a state text in capitals without blanks and
// punctuation followed by "USA" (state sets); a word (plain dictionary, the
// word-kind sets); a word followed by "USA" (suffixed dictionary); the word
// after its two-character prefix "1_", "4_", "7_", "2_" or "8_" (prefixed
// set); the matcher's two texts joined (pair set).
//
// The data of the built-in sets is generated at build time by
// tools/usa/gen_us_tables.py. Every function is pure: no allocation (except
// FindUsPairKey's joined copy), no state; safe from any number of threads.

#ifndef QV_USA_USKEYWORDDICTIONARIES_H
#define QV_USA_USKEYWORDDICTIONARIES_H

#include <cstdint>

#include "usa/ByteString.h"

namespace QV {

// One perfect-hash key set. Entry numbers run from 1 to entryCount; the
// check and payload arrays hold entryCount + 1 values (index 0 unused).
struct UsKeySet {
  std::uint32_t seed;
  std::uint32_t entryCount;
  std::uint32_t lowMask;
  std::uint32_t shift;
  const std::uint8_t* buckets;         // D1 (lowMask + 1 bytes), or null: direct form
  const std::uint16_t* displacements;  // D (lowMask + 1 values) or D2 (256 values)
  const std::uint32_t* checks32;       // or null
  const std::uint16_t* checks16;       // or null
  const std::uint16_t* classBits;      // the dictionaries' payload, or null
  bool oneTo28Only;                    // keys outside 1-28 bytes are absent
};

// The longest key part that is hashed and checked by the 32-bit check.
inline constexpr std::uint32_t kUsKeyHashedBytes = 28;

// The entry number of the key in the set, or 0. With `bothChecks` a set that
// has both check arrays tests both (32-bit first); without, only the first
// one it has.
std::uint32_t FindUsKey(const UsKeySet& set, const std::uint8_t* key, std::uint64_t length,
                        bool bothChecks);

// The built-in sets (generated data).
extern const UsKeySet UsStateSpellingSet;
extern const UsKeySet UsStateExtraSet;
extern const UsKeySet UsWordKindPrefixedSet;
extern const UsKeySet UsWordKindPrimarySet;
extern const UsKeySet UsWordKindSecondarySet;
extern const UsKeySet UsPlainWordDictionary;
extern const UsKeySet UsSuffixedWordDictionary;
extern const UsKeySet UsPairKeySet;

// (key bytes, key length) → entry number 1..N, or 0 when absent. Any length
// is accepted (the first 28 bytes are hashed) except by FindUsStateExtra,
// which takes 1-28 bytes.
std::uint32_t FindUsStateSpelling(const char* key, std::uint64_t length);
std::uint32_t FindUsStateExtra(const char* key, std::uint64_t length);
std::uint32_t FindUsWordKindPrefixed(const char* key, std::uint64_t length);
std::uint32_t FindUsWordKindPrimary(const char* key, std::uint64_t length);
std::uint32_t FindUsWordKindSecondary(const char* key, std::uint64_t length);
std::uint32_t FindUsPlainWord(const char* key, std::uint64_t length);
std::uint32_t FindUsSuffixedWord(const char* key, std::uint64_t length);
// The first text followed by the second, cut to 28 bytes, in UsPairKeySet.
std::uint32_t FindUsPairKey(const ByteString& first, const ByteString& second);

// The entry's 16 class bits and, through `entry` (may be null), its number;
// 0 and entry 0 when the key is absent or its length is outside 1-28. Both
// checks must hold.
std::uint16_t LookupUsPlainWordClass(const char* key, std::uint64_t length,
                                     std::uint32_t* entry);
std::uint16_t LookupUsSuffixedWordClass(const char* key, std::uint64_t length,
                                        std::uint32_t* entry);
// Generic form over any dictionary set (tests build their own).
std::uint16_t LookupUsWordClass(const UsKeySet& set, const char* key, std::uint64_t length,
                                std::uint32_t* entry);

// Small hash primitives of the component.
// r = P[r XOR c] over the bytes, from 0 (P: the permutation of PearsonHash16).
std::uint8_t UsPearsonHash8(const std::uint8_t* key, std::uint64_t length);
// The same over the first at most 28 characters of a ByteString.
std::uint8_t UsPearsonHash8(const ByteString& text);
// r = P[(r + c) mod 101] over the first at most 28 characters, from 0.
std::uint8_t UsPearsonLane101(const ByteString& text);
// lookup2 over all characters of the ByteString with the given seed.
std::uint32_t UsLookup2Hash(const ByteString& text, std::uint32_t seed);
// Mixes the bytes into the eight-word state (Jenkins' 256-bit hash).
void UsBlockHash256(const std::uint8_t* key, std::uint64_t length, std::uint32_t state[8]);

}  // namespace QV

#endif  // QV_USA_USKEYWORDDICTIONARIES_H
