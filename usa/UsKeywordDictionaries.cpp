// US keyword dictionaries: the common lookup and its entry points.
#include "usa/UsKeywordDictionaries.h"

#include <cstring>

#include "base/Hash.h"
#include "base/HashPearsonTables.h"

namespace QV {

namespace {

// Looks up words and state spellings in perfect-hash sets and computes the small hashes that go
// with them. Each named lookup passes its own set to FindUsKey, which turns the key into an entry
// number and confirms it with the stored check values. The word-class lookups then use that number
// as an index into the class bits of the set. Entry 0 means absent throughout, so callers can test
// the number directly.
const std::uint8_t* Bytes(const char* text) { return reinterpret_cast<const std::uint8_t*>(text); }

}  // namespace

std::uint32_t FindUsKey(const UsKeySet& set, const std::uint8_t* key, std::uint64_t length,
                        bool bothChecks) {
  if (set.entryCount == 0) return 0;
  if (set.oneTo28Only && (length == 0 || length > kUsKeyHashedBytes)) return 0;
  if (key == nullptr && length != 0) return 0;
  const std::uint32_t h = ZBRL::JenkinsLookup2Hash(key, length, set.seed, false);
  const std::uint32_t low = h & set.lowMask;
  const std::uint32_t d = set.buckets != nullptr ? set.displacements[set.buckets[low]]
                                                 : set.displacements[low];
  // With h >> shift at 5 and d at 3, the XOR gives 6 and the entry is 7. Adding 1 keeps 0 free for
  // absent keys, and the 64-bit sum cannot wrap.
  const std::uint64_t entry = static_cast<std::uint64_t>((h >> set.shift) ^ d) + 1;
  // A key outside the set can land beyond the last entry, so this test must come before the check
  // arrays are read.
  if (entry > set.entryCount) return 0;
  const std::uint32_t m =
      static_cast<std::uint32_t>(length < kUsKeyHashedBytes ? length : kUsKeyHashedBytes);
  bool checked = false;
  if (set.checks32 != nullptr) {
    if (set.checks32[entry] != ZBRL::PearsonHash32(key, m)) return 0;
    checked = true;
  }
  if (set.checks16 != nullptr && (bothChecks || !checked)) {
    // Unlike the 32-bit check, this one covers the bytes past the first 28: a key of 40 bytes has
    // all 40 hashed here.
    const std::uint16_t c16 =
        static_cast<std::uint16_t>(length ^ ZBRL::PearsonHash16(key, length));
    if (set.checks16[entry] != c16) return 0;
  }
  return static_cast<std::uint32_t>(entry);
}

std::uint32_t FindUsStateSpelling(const char* key, std::uint64_t length) {
  return FindUsKey(UsStateSpellingSet, Bytes(key), length, false);
}
std::uint32_t FindUsStateExtra(const char* key, std::uint64_t length) {
  return FindUsKey(UsStateExtraSet, Bytes(key), length, false);
}
std::uint32_t FindUsWordKindPrefixed(const char* key, std::uint64_t length) {
  return FindUsKey(UsWordKindPrefixedSet, Bytes(key), length, false);
}
std::uint32_t FindUsWordKindPrimary(const char* key, std::uint64_t length) {
  return FindUsKey(UsWordKindPrimarySet, Bytes(key), length, false);
}
std::uint32_t FindUsWordKindSecondary(const char* key, std::uint64_t length) {
  return FindUsKey(UsWordKindSecondarySet, Bytes(key), length, false);
}
std::uint32_t FindUsPlainWord(const char* key, std::uint64_t length) {
  return FindUsKey(UsPlainWordDictionary, Bytes(key), length, false);
}
std::uint32_t FindUsSuffixedWord(const char* key, std::uint64_t length) {
  return FindUsKey(UsSuffixedWordDictionary, Bytes(key), length, false);
}

std::uint32_t FindUsPairKey(const ByteString& first, const ByteString& second) {
  ByteString joined(first.GetAllocator(), first);
  joined.Append(second);
  // The length passed on is that of the cut text: parts of 20 and 15 bytes are looked up as 28,
  // not 35. The border between the parts is not kept, so AB with C equals A with BC.
  joined.Truncate(static_cast<std::int32_t>(kUsKeyHashedBytes));
  return FindUsKey(UsPairKeySet, Bytes(joined.GetBuffer()), joined.GetLength(), false);
}

std::uint16_t LookupUsWordClass(const UsKeySet& set, const char* key, std::uint64_t length,
                                std::uint32_t* entry) {
  // The number is cleared before any exit, so the caller never reads a stale one. It also tells an
  // absent key from an entry whose class bits are all 0.
  if (entry != nullptr) *entry = 0;
  if (length == 0 || length > kUsKeyHashedBytes || set.classBits == nullptr) return 0;
  const std::uint32_t e = FindUsKey(set, Bytes(key), length, true);
  if (e == 0) return 0;
  if (entry != nullptr) *entry = e;
  return set.classBits[e];
}

std::uint16_t LookupUsPlainWordClass(const char* key, std::uint64_t length,
                                     std::uint32_t* entry) {
  return LookupUsWordClass(UsPlainWordDictionary, key, length, entry);
}

std::uint16_t LookupUsSuffixedWordClass(const char* key, std::uint64_t length,
                                        std::uint32_t* entry) {
  return LookupUsWordClass(UsSuffixedWordDictionary, key, length, entry);
}

std::uint16_t ByteString::LookupUsPlainWordClass(bool normalise, std::uint32_t* entry) {
  const std::uint32_t original = m_ui32Length;
  if (normalise) {
    ToUpper();
    RemoveChar(' ');
  }
  // The length before normalising decides: 30 characters that shrink to 27 without their blanks
  // are still refused. The text has been changed by then, even when the lookup is refused.
  if (original == 0 || original > kUsKeyHashedBytes) {
    if (entry != nullptr) *entry = 0;
    return 0;
  }
  return QV::LookupUsPlainWordClass(m_pchText, m_ui32Length, entry);
}

std::uint8_t UsPearsonHash8(const std::uint8_t* key, std::uint64_t length) {
  std::uint8_t r = 0;
  for (std::uint64_t i = 0; i < length; ++i) r = ZBRL::PearsonTableA[r ^ key[i]];
  return r;
}

std::uint8_t UsPearsonHash8(const ByteString& text) {
  const std::uint32_t n = text.GetLength() < kUsKeyHashedBytes ? text.GetLength()
                                                                : kUsKeyHashedBytes;
  return UsPearsonHash8(Bytes(text.GetBuffer()), n);
}

std::uint8_t UsPearsonLane101(const ByteString& text) {
  const std::uint32_t n = text.GetLength() < kUsKeyHashedBytes ? text.GetLength()
                                                                : kUsKeyHashedBytes;
  std::uint32_t r = 0;
  // The index is the plain sum of r and the character, so the table has to cover every such sum.
  for (std::uint32_t i = 0; i < n; ++i) r = ZBRL::PearsonTableA101[r + text.GetCharAt(i)];
  return static_cast<std::uint8_t>(r);
}

std::uint32_t UsLookup2Hash(const ByteString& text, std::uint32_t seed) {
  // The last argument is true here but false in FindUsKey, so do not count on both giving the same
  // hash for a text.
  return ZBRL::JenkinsLookup2Hash(Bytes(text.GetBuffer()), text.GetLength(), seed, true);
}

void UsBlockHash256(const std::uint8_t* key, std::uint64_t length, std::uint32_t state[8]) {
  ZBRL::BlockHash256(key, length, state);
}

}  // namespace QV
