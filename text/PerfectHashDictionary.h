// PerfectHashDictionary: the form of every fixed word list of the lexicon
// and of the Japanese reading dictionary.
//
// A dictionary maps a byte key to an entry number 1..n without storing the
// keys: a hash turns the key into a candidate entry, and one to three check
// values stored per entry prove the hit (a minimal perfect hash maps every
// input, stored or not, to some entry). Three forms:
//
//   one-level  h = JenkinsLookup2Hash(key, seed); d = tab[h & (2^m - 1)]
//              index = (h >> shift) ^ d
//   two-level  as one-level with d = scramble[tab[h & (2^m - 1)]]
//   block      state[0..7] = seed; BlockHash256(key, state)
//              d = scramble[tab[state[1] & (2^m - 1)]]
//              index = (state[0] & (2^m - 1)) ^ d
//
// The entry is index + 1; it is refused when it exceeds n (or wrapped to 0)
// before any per-entry table is read, then unless check32[e] (when present)
// equals PearsonHash32(key) (PearsonHash32Full(key), over every byte, when
// check32Full is set), length8[e] (when present) equals the length, and
// check16[e] equals length ^ PearsonHash16(key). Per-entry tables have n + 1
// slots; slot 0 belongs to no key.
//
// A dictionary is a plain descriptor over constant tables: the built-in ones
// are generated (tools/gen_word_tables.py), tests build tiny ones by hand.
//
//     std::uint32_t e = PerfectHashLookup(dict, key, length);   // 0: absent
//
// Thread-safety: pure functions over read-only data.

#ifndef QV_TEXT_PERFECTHASHDICTIONARY_H
#define QV_TEXT_PERFECTHASHDICTIONARY_H

#include <cstdint>

namespace QV {

enum class PerfectHashForm : std::uint8_t { kOneLevel, kTwoLevel, kBlock };

struct PerfectHashDictionary {
  PerfectHashForm form;
  bool fullLength;              // Jenkins over the whole key (else its first 28 bytes)
  std::uint32_t seed;           // salt x 0x9E3779B9 (every state word of the block form)
  std::uint32_t tabBits;        // m: tab has 2^m entries
  std::uint32_t shift;          // one- and two-level: candidate = h >> shift
  std::uint32_t n;              // number of keys
  std::uint32_t minLength;      // key-length bounds checked before hashing;
  std::uint32_t maxLength;      // 0 and 0xFFFFFFFF admit every length
  const std::uint8_t* tab8;     // 8-bit tab (two-level, block; or one-level)
  const std::uint16_t* tab16;   // 16-bit tab of a one-level dictionary
  const std::uint16_t* scramble16;  // 256 displacements, or null
  const std::uint32_t* scramble32;  // 256 displacements, or null
  const std::uint16_t* check16;     // n + 1 values
  const std::uint32_t* check32;     // n + 1 values, or null
  const std::uint8_t* length8;      // n + 1 values, or null
  bool check32Full = false;         // check32 covers the whole key, not its first 28 bytes
};

// The initial seed word of a salt: salt x 0x9E3779B9 modulo 2^32.
constexpr std::uint32_t PerfectHashSeed(std::uint32_t salt) { return salt * 0x9E3779B9u; }

// The generator's fixed bijection on b-bit numbers (b from 1 to 32): the
// `scramble` table of a dictionary holds permute(i, b) for i = 0..255.
std::uint32_t PermuteBits(std::uint32_t x, std::uint32_t b);

// The candidate entry of the key (index + 1) before any check, or 0 when it
// exceeds n. No length bound is applied.
std::uint32_t PerfectHashCandidate(const PerfectHashDictionary& dict, const std::uint8_t* key,
                                   std::uint32_t length);

// True when entry e (1..n) passes check32 (true when the dictionary has none).
bool PerfectHashCheck32(const PerfectHashDictionary& dict, std::uint32_t e,
                        const std::uint8_t* key, std::uint32_t length);
// True when entry e (1..n) passes check16.
bool PerfectHashCheck16(const PerfectHashDictionary& dict, std::uint32_t e,
                        const std::uint8_t* key, std::uint32_t length);

// The full lookup: length bounds, candidate, check32, length8, check16.
// The entry number 1..n, or 0.
std::uint32_t PerfectHashLookup(const PerfectHashDictionary& dict, const std::uint8_t* key,
                                std::uint32_t length);

// The lookups of the prefixes of one key, for callers that try many lengths
// of the same text (the longest word at a position). Find(l) is
// PerfectHashLookup(dict, key, l) for any l up to the key's length. In the
// block form every prefix shares the state after the key's first 32-byte
// block, and the bytes of a prefix's tail go into the state words as whole
// masked words: each prefix is hashed in constant time instead of over its
// every byte. Keys longer than kMaxKeyBytes, and the other forms, hash each
// prefix as PerfectHashLookup does.
//
//     PerfectHashPrefixes prefixes(dict, key, 54);
//     for (std::uint32_t l = 54; l >= 2; l -= 2)
//       if (std::uint32_t e = prefixes.Find(l)) { ... }
//
// The object keeps `key` (it is not copied when it is too long) and `dict`;
// both must outlive it.
class PerfectHashPrefixes {
 public:
  static constexpr std::uint32_t kMaxKeyBytes = 63;

  PerfectHashPrefixes(const PerfectHashDictionary& dict, const std::uint8_t* key,
                      std::uint32_t length);
  PerfectHashPrefixes(const PerfectHashPrefixes&) = delete;
  PerfectHashPrefixes& operator=(const PerfectHashPrefixes&) = delete;

  // PerfectHashCandidate of the first `length` bytes (0 past the key).
  std::uint32_t Candidate(std::uint32_t length) const;
  // PerfectHashLookup of the first `length` bytes (0 past the key).
  std::uint32_t Find(std::uint32_t length) const;

 private:
  const PerfectHashDictionary& m_dict;
  const std::uint8_t* m_key;
  std::uint32_t m_length;
  bool m_shared = false;  // block form, key within kMaxKeyBytes
  // The key with 32 zero bytes after it, so that every masked word read
  // stays inside.
  std::uint8_t m_bytes[kMaxKeyBytes + 33] = {};
  std::uint32_t m_afterBlock[8] = {};  // the state after bytes 0..31
};

}  // namespace QV

#endif  // QV_TEXT_PERFECTHASHDICTIONARY_H
