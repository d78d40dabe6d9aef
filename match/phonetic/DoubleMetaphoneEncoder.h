// Double-metaphone sound keys: a word becomes a primary and an alternate key
// of up to 8 characters ("@" for the sound of TH; digits and spaces copied;
// lower-case letters skipped), and two words compare at a match level:
//   4 the primary keys agree, 3 a primary agrees with the other's alternate,
//   2 only the alternates agree, 1 nothing agrees (0 is "not compared").
//
// Two forms:
//  - DoubleMetaphoneEncoder<Unit>: an object over raw unit arrays. It copies
//    at most 63 units into its working word with a closing space, writes the
//    keys as zero-terminated strings into the inline keys or into two buffers
//    of the caller (SetKeyBuffers), and compares two words (Compare).
//  - EncodeDoubleMetaphoneInPlace / CompareDoubleMetaphoneInPlace: the
//    encoding that the matching library's strings and tokens use. The word is
//    read in place and whole; the end of the word stands for the closing
//    space (except that JOSE needs a real space after it to read as "H"); the
//    keys are PhoneticKey<Unit, 8>.
//
//     DoubleMetaphoneEncoder8 e;
//     e.SetKeyBuffers(0, nullptr, 0, nullptr, 0);
//     e.Encode(reinterpret_cast<const std::uint8_t*>("SMITH"), 5);
//     // e.Primary() == "SM@", e.Alternate() == "XMT"
//
// The 16-bit and 32-bit forms fail on a unit above U+00FF met while reading.
// Nothing allocates. An encoder object belongs to one thread at a time; the
// free functions keep their keys in the caller's storage.

#ifndef QV_MATCH_PHONETIC_DOUBLEMETAPHONEENCODER_H
#define QV_MATCH_PHONETIC_DOUBLEMETAPHONEENCODER_H

#include <cstddef>
#include <cstdint>

#include "match/phonetic/PhoneticKey.h"

namespace QV {

template <typename Unit>
class DoubleMetaphoneEncoder {
 public:
  static constexpr std::size_t kMaxWord = 63;
  static constexpr std::size_t kKeyCapacity = 9;  // 8 characters and a terminator

  DoubleMetaphoneEncoder();
  virtual ~DoubleMetaphoneEncoder() = default;
  DoubleMetaphoneEncoder(const DoubleMetaphoneEncoder&) = delete;
  DoubleMetaphoneEncoder& operator=(const DoubleMetaphoneEncoder&) = delete;

  // Mode 0 selects the inline keys (true). Any other mode selects the two
  // given buffers when both are present with capacity exactly 9 (true);
  // otherwise the inline keys (false). Counts and cursors are not touched.
  bool SetKeyBuffers(int mode, Unit* primary, std::size_t primaryCapacity, Unit* alternate,
                     std::size_t alternateCapacity);

  // Encodes the first `length` units of `word` (at most 63 are read) into the
  // selected buffers as terminated keys. False only for a unit above U+00FF
  // (wide forms); the keys then hold what was built before it. An encoder
  // whose buffers were never selected writes its inline keys.
  virtual bool Encode(const Unit* word, std::size_t length);

  // The match level of two words: 1 when either encoding fails, else by the
  // keys compared as terminated strings (two empty primaries agree). The keys
  // of the second word stay in the inline keys.
  virtual int Compare(const Unit* word1, std::size_t length1, const Unit* word2,
                      std::size_t length2);

  const Unit* Primary() const { return m_primaryBuffer != nullptr ? m_primaryBuffer : m_primary; }
  const Unit* Alternate() const {
    return m_alternateBuffer != nullptr ? m_alternateBuffer : m_alternate;
  }
  std::uint32_t PrimaryCount() const { return m_primaryCount; }
  std::uint32_t AlternateCount() const { return m_alternateCount; }
  bool AlternateGiven() const { return m_alternateGiven; }
  // Whether the keys are written into the caller's buffers.
  bool ExternalKeys() const {
    return m_primaryBuffer != nullptr && m_primaryBuffer != m_primary;
  }

  // The small services the sound rules stand on.
  //
  // Tests on the working word (at most 63 units, then a blank and a zero).
  // UnitIsOneOf and HasTextAt test no bounds: the position must lie inside
  // the working word. UnitIsOneOf counts the set's terminating zero as a
  // member. HasTextAt is false for a null or empty literal, else true when n
  // is 0 or the n units from the position equal the literal's first n
  // characters. HasAnyTextAt refuses a negative position or one whose n units
  // reach past the word's trailing blank, then tries the null-terminated
  // list of literals in order.
  // Copies at most 63 units of `word` into the working word, then a blank
  // and a zero (what Encode reads; Encode clears it again when done).
  void LoadWord(const Unit* word, std::size_t length);
  bool UnitIsOneOf(std::int32_t position, const char* set) const;
  bool HasTextAt(std::int32_t position, std::int32_t n, const char* literal) const;
  bool HasAnyTextAt(std::int32_t position, std::int32_t n, const char* const* literals) const;
  // Key appends: each key takes at most 8 characters, further ones are
  // dropped. The two-character form sets the alternate-given flag and skips
  // a blank alternate; AddTextToKeys with a null alternate text appends the
  // text to both keys, with an empty one to the alternate key unless the
  // text is empty or starts with a blank, with another text that text
  // (unless it starts with a blank) and sets the flag.
  void AddToKeys(char c);
  void AddToKeys(char c, char alternate);
  void AddTextToKeys(const char* text, const char* alternate);
  // Both keys empty and zeroed (9 characters), cursors at their starts, the
  // alternate-given flag cleared.
  void ResetKeys();

 private:
  struct KeySink;
  void EmptyKeys();

  Unit m_word[68] = {};
  std::uint64_t m_wordLength = 0;
  std::uint32_t m_primaryCount = 0;
  Unit m_primary[kKeyCapacity] = {};
  Unit* m_primaryBuffer = nullptr;
  Unit* m_primaryCursor = nullptr;
  std::uint32_t m_alternateCount = 0;
  Unit m_alternate[kKeyCapacity] = {};
  Unit* m_alternateBuffer = nullptr;
  Unit* m_alternateCursor = nullptr;
  bool m_alternateGiven = false;
};

using DoubleMetaphoneEncoder8 = DoubleMetaphoneEncoder<std::uint8_t>;
using DoubleMetaphoneEncoder16 = DoubleMetaphoneEncoder<std::uint16_t>;
using DoubleMetaphoneEncoder32 = DoubleMetaphoneEncoder<std::uint32_t>;

template <typename Unit>
using MetaphoneKey = PhoneticKey<Unit, 8>;

// Encodes `length` units of `text` in place into `primary` and `alternate`
// (passed empty) and `alternateGiven` (passed false). The alternate key is
// emptied at the end unless a rule gave it a reading of its own. Returns
// false, at once, on a unit above U+00FF (wide forms), leaving the keys as
// far as they were built.
template <typename Unit>
bool EncodeDoubleMetaphoneInPlace(const Unit* text, std::size_t length, MetaphoneKey<Unit>& primary,
                                  MetaphoneKey<Unit>& alternate, bool& alternateGiven);

// Match level of two words encoded in place: 1 when either word is empty or
// its primary key is; 4 equal primaries; 3 a primary equal to the other's
// alternate (when that alternate was given); 2 both alternates given and
// equal; else 1. A failed encoding is not noticed: the keys built before the
// failing unit are compared.
template <typename Unit>
int CompareDoubleMetaphoneInPlace(const Unit* text1, std::size_t length1, const Unit* text2,
                                  std::size_t length2);

}  // namespace QV

#endif  // QV_MATCH_PHONETIC_DOUBLEMETAPHONEENCODER_H
