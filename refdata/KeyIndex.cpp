// KeyIndex: descriptor decoding and lookup.

#include "refdata/KeyIndex.h"

#include "base/Hash.h"

namespace QV {

namespace {

// Decodes a stored descriptor and uses it to turn a short key into a 1-based record number, with 0
// for absent. Decode fills in only the numbers, so the table views must be attached before a
// lookup. FindText turns a string into bytes and hands them to Find, which hashes them, reads one
// or two table values and mixes the last one with the hash. Nothing is written to the index during
// a lookup.
std::uint8_t WidthOf(std::uint8_t stored) { return stored == 0 ? 2 : stored; }

}  // namespace

KeyIndex KeyIndex::Decode(const std::uint8_t* b) {
  KeyIndex index;
  index.format = b[0];
  index.keyType = b[1];
  index.secondFormat = b[2];
  index.firstWidth = WidthOf(b[3]);
  index.checkWidth = WidthOf(b[4]);
  index.secondWidth = WidthOf(b[5]);
  // The list must keep the stored order: word i lies at byte 6 + 4 * i, so keyCount is read at 6
  // and kept70 at 70, which ends the 74 bytes.
  std::uint32_t* const words[] = {&index.keyCount,    &index.kept10,      &index.seed,
                                  &index.shift,       &index.kept22,      &index.xorWord,
                                  &index.bucketWord,  &index.mask,        &index.bucketMask,
                                  &index.firstOffset, &index.firstSize,   &index.checkOffset,
                                  &index.checkSize,   &index.secondOffset, &index.secondSize,
                                  &index.kept66,      &index.kept70};
  for (int i = 0; i < 17; ++i) *words[i] = LoadU32BE(b + 6 + 4 * i);
  return index;
}

std::uint32_t KeyIndex::Find(ContextCache* cache, const std::uint8_t* key,
                             std::uint64_t length) const {
  if (length == 0) throw ZBRL::Exception::AssertException("stKeylen > 0");
  // An index without keys answers 0 here, before its key type is tested or a table is read.
  if (length > kMaxKeyBytes || keyCount == 0) return 0;
  if (keyType > 5) throw ZBRL::Exception::AssertException("false");
  // Once the file was found shorter than its mappings, every mapped table
  // is read through the file, which reports a short read.
  const bool fromFile =
      mappingsReadable != nullptr && !mappingsReadable->load(std::memory_order_acquire);
  auto pick = [fromFile](const ByteView& mapped, const ByteView& file) -> const ByteView& {
    return fromFile && file.GetNumberOfElements() != 0 ? file : mapped;
  };
  const ByteView& first = pick(this->first, firstFromFile);
  const ByteView& second = pick(this->second, secondFromFile);
  const ByteView& check = pick(this->check, checkFromFile);
  std::uint32_t x;
  if (keyType <= 3) {
    const std::uint32_t h = ZBRL::JenkinsLookup2Hash(key, length, seed, true);
    if (h == 0) return 0;
    // Types 0 and 1 use the first value directly; for types 2 and 3 it is the position in the
    // second table.
    const std::uint32_t v1 = ReadValue(cache, first, h & mask, firstWidth);
    const std::uint32_t v = keyType <= 1 ? v1 : ReadValue(cache, second, v1, secondWidth);
    // With h = 0x00050003, mask 0xFF and shift 16, slot 3 is read; a value of 7 gives x = 5 XOR 7
    // = 2, hence record 3. Masking the shift with 31 keeps it defined for a 32-bit word.
    x = (h >> (shift & 31)) ^ v;
  } else {
    std::uint32_t state[8];
    for (std::uint32_t& word : state) word = seed;
    ZBRL::BlockHash256(key, length, state);
    // The & 7 keeps a stored word number inside the eight hash words.
    const std::uint32_t a =
        ReadValue(cache, first, state[bucketWord & 7] & bucketMask, firstWidth);
    const std::uint32_t v = ReadValue(cache, second, a, secondWidth);
    x = (state[xorWord & 7] & mask) ^ v;
  }
  const bool checked = keyType == 1 || keyType == 3 || keyType == 5;
  if (checked && x == 0xFFFFFFFFu) return 0;
  // x counts from 0, records from 1. For 0xFFFFFFFF the sum wraps to 0, which the next test
  // rejects along with numbers past keyCount, before the check table is read.
  const std::uint32_t r = x + 1;
  if (r == 0 || r > keyCount) return 0;
  if (checked) {
    const std::uint32_t c = ReadValue(cache, check, r, checkWidth);
    // A 5-byte key whose Pearson hash is 0x1234 must have 0x1231 stored.
    const std::uint32_t expected =
        static_cast<std::uint32_t>(length) ^ ZBRL::PearsonHash16(key, length);
    if (c != expected) return 0;
  }
  return r;
}

std::uint32_t KeyIndex::FindText(ContextCache* cache, const UniString& key) const {
  const std::uint32_t n = key.GetCharLength();
  if (n == 0 || n > kMaxKeyBytes) return 0;
  std::uint8_t buffer[kMaxKeyBytes + 1];
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = key.CodePointAt(static_cast<std::int32_t>(i));
    // Different characters above U+00FF become the same byte, so strings that differ only there
    // look up the same key.
    buffer[i] = cp > 0xFF ? '_' : static_cast<std::uint8_t>(cp);
  }
  buffer[n] = 0;
  return Find(cache, buffer, n);
}

}  // namespace QV
