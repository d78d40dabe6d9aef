// LookupKey: the byte keys of the supplementary and geocoding tables, and
// the parts they are made of.
//
// A key is the UTF-8 bytes of a few element texts of a result, neither
// padded nor separated: a postal code cut to a number of characters, a
// head and a tail of a locality or street text (byte cuts, which may split
// a character), and the last decimal digits of a weighted byte sum that
// tells apart texts with the same ends. How many characters, bytes or
// digits each part keeps is read from the table header before every key
// (KeyPartSizes::ReadStreetList and its siblings).
//
//     KeyPartSizes sizes;
//     sizes.ReadLocalityList(header.sizeLists[1]);
//     LookupKey key;
//     BuildLocalityKey(key, sizes, postalCode, locality);
//     if (key.Searchable()) id = HashedLookup(index, cache, key.Bytes(), key.KeyLength());
//
// Counted() is what a builder "returns": the key bytes plus one for the
// terminating zero byte when the builder writes one, so 0 or 1 means there
// is no key. Tables never hold keys of more than 28 bytes: a longer key
// keeps its true length (and is never found), but only its first bytes are
// stored, so that no element text, however long, writes past the buffer.
//
// Thread-safety: none; a key belongs to one lookup.

#ifndef QV_ENRICH_LOOKUPKEY_H
#define QV_ENRICH_LOOKUPKEY_H

#include <cstdint>
#include <string>

#include "refdata/KeyIndex.h"
#include "text/UniString.h"

namespace QV {

// The UTF-8 bytes of `text`.
std::string Utf8Of(const UniString& text);

// The sum over the UTF-8 bytes b1..bn of `text` of i x bi, in 32-bit
// unsigned arithmetic that wraps; 0 for the empty text ("AB": 197).
std::uint32_t WeightedByteSum(const UniString& text);

// The nine key-part sizes P0..P8 of a module.
struct KeyPartSizes {
  std::uint8_t p[9] = {5, 5, 8, 8, 5, 4, 7, 6, 4};

  // A ';'-list of six numbers (ISO-8859-1, NUL-ended): five times the text
  // before the first ';' (all of it when there is none) read as a number
  // (0 for no number), low 8 bits kept, and the text after that ';' (all of
  // it again when there is none); the sixth is what remains. So "5;5;4"
  // gives 5, 5, 4, 4, 4, 4 and a trailing ';' gives 0.
  static void ReadList(const char* list, std::uint8_t (&out)[6]);
  // The street-key list fills P0, P1, P5, P6, P7, P8; the locality-key list
  // P0..P5; the postal-code list (geocoding) P0, P1 from its first two
  // numbers.
  void ReadStreetList(const char* list);
  void ReadLocalityList(const char* list);
  void ReadPostalList(const char* list);
};

class LookupKey {
 public:
  static constexpr std::uint32_t kStoredBytes = kMaxKeyBytes + 1;

  LookupKey() { Clear(); }

  void Clear();
  void AppendBytes(const char* bytes, std::uint64_t n);
  void AppendUtf8(const UniString& text) { Append(Utf8Of(text)); }
  void Append(const std::string& bytes) { AppendBytes(bytes.data(), bytes.size()); }
  // All `utf8` bytes when head + tail is not below their count, else the
  // first `head` and the last `tail` bytes.
  void AppendHeadAndTail(const std::string& utf8, std::uint32_t head, std::uint32_t tail);
  // The last `digits` decimal digits of `sum` (all when it has fewer, none
  // for 0 digits).
  void AppendSumDigits(std::uint32_t sum, std::uint32_t digits);
  // Counts the terminating zero byte.
  void Terminate() { m_terminated = true; }

  std::uint64_t Counted() const { return m_length + (m_terminated ? 1 : 0); }
  // The bytes searched: Counted() - 1 (0 for no key).
  std::uint64_t KeyLength() const { return Counted() == 0 ? 0 : Counted() - 1; }
  // A key of 1 to 28 bytes.
  bool Searchable() const { return KeyLength() >= 1 && KeyLength() <= kMaxKeyBytes; }
  const std::uint8_t* Bytes() const { return m_bytes; }
  std::string Text() const;

 private:
  std::uint8_t m_bytes[kStoredBytes + 1];
  std::uint64_t m_length = 0;
  bool m_terminated = false;
};

// a followed by b.
UniString Concat(const UniString& a, const UniString& b);
// The first `n` characters of `text`.
UniString LeftChars(const UniString& text, std::uint32_t n);

// The street key: the postal code cut to P1 characters; when `locality` is
// not empty its first and last UTF-8 byte and the last P5 digits of its
// sum; then, when `street` is not empty, its head P6 and tail P7 and the
// last P8 digits of the sum of `streetSum` (the street itself but for the
// CAMEO key); the zero byte counted.
void BuildStreetKey(LookupKey& key, const KeyPartSizes& sizes, const UniString& postalCode,
                    const UniString& locality, const UniString& street,
                    const UniString& streetSum);
// The locality key: the postal code (or another first part) cut to P1
// characters; when `locality` is not empty its head P2 and tail P3 and the
// last P4 digits of its sum; the zero byte counted.
void BuildLocalityKey(LookupKey& key, const KeyPartSizes& sizes, const UniString& first,
                      const UniString& locality);
// `text` alone with its zero byte; no key (0) for the empty text.
void BuildTextKey(LookupKey& key, const UniString& text);

}  // namespace QV

#endif  // QV_ENRICH_LOOKUPKEY_H
