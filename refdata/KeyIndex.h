// KeyIndex: a minimal perfect hash from a short key (1 to 28 bytes) to the
// 1-based number of a record of a reference table, built offline with the
// data and described by a 74-byte descriptor in the file header.
//
// A hash of the key picks a slot of the first-level table (and, for types 2
// to 5, an entry of the second-level table); the stored value XOR part of
// the hash gives the record number. Types 1, 3 and 5 also compare a 16-bit
// check value, (key length) XOR PearsonHash16(key), so that most absent
// keys are rejected; types 0, 2 and 4 answer a record number for any key.
//
//     std::uint32_t record = index.Find(cache, key, keyLength);   // 0: absent
//     std::uint32_t same = index.FindText(cache, UniString(...));
//
// Errors: a key length of 0 through Find raises AssertException "stKeylen >
// 0", a key type above 5 "false"; table positions outside a table raise
// the ReadValue texts; read failures pass on as FileException. No lookup
// allocates.
//
// Thread-safety: read-only after the file object filled it; any number of
// threads may look up at once, each with its own cache.

#ifndef QV_REFDATA_KEYINDEX_H
#define QV_REFDATA_KEYINDEX_H

#include <atomic>
#include <cstdint>

#include "refdata/ArrayView.h"
#include "text/UniString.h"

namespace QV {

inline constexpr std::uint32_t kKeyDescriptorBytes = 74;
inline constexpr std::uint32_t kMaxKeyBytes = 28;

struct KeyIndex {
  // Descriptor fields, in stored order.
  std::uint32_t format = 0;
  std::uint32_t keyType = 0;
  std::uint8_t secondFormat = 0;
  std::uint8_t firstWidth = 2;   // w1 (a stored 0 reads as 2)
  std::uint8_t checkWidth = 2;   // wc
  std::uint8_t secondWidth = 2;  // w2
  std::uint32_t keyCount = 0;    // N
  std::uint32_t kept10 = 0;
  std::uint32_t seed = 0;
  std::uint32_t shift = 0;
  std::uint32_t kept22 = 0;
  std::uint32_t xorWord = 0;
  std::uint32_t bucketWord = 0;
  std::uint32_t mask = 0;
  std::uint32_t bucketMask = 0;
  std::uint32_t firstOffset = 0;
  std::uint32_t firstSize = 0;
  std::uint32_t checkOffset = 0;
  std::uint32_t checkSize = 0;
  std::uint32_t secondOffset = 0;
  std::uint32_t secondSize = 0;
  std::uint32_t kept66 = 0;
  std::uint32_t kept70 = 0;

  // The three tables, attached by the file object.
  ByteView first;
  ByteView check;
  ByteView second;
  // For each table read through an on-demand mapping: the same table read
  // from the file (empty when that table is not mapped), and the flag of
  // the file object that says whether the mappings may still be read
  // (cleared for good once the file was found shorter than a mapping).
  // The flag is null when no table of the index is mapped.
  ByteView firstFromFile;
  ByteView checkFromFile;
  ByteView secondFromFile;
  const std::atomic<bool>* mappingsReadable = nullptr;

  // Decodes a stored descriptor (74 bytes); the views stay empty.
  static KeyIndex Decode(const std::uint8_t* bytes);

  // The record number 1..N of the key, or 0 when it is not found.
  std::uint32_t Find(ContextCache* cache, const std::uint8_t* key, std::uint64_t length) const;
  // The same for a string key converted to Latin-1 (characters above U+00FF
  // become '_'); an empty key or one of more than 28 characters gives 0.
  std::uint32_t FindText(ContextCache* cache, const UniString& key) const;
};

}  // namespace QV

#endif  // QV_REFDATA_KEYINDEX_H
