// Letter-rule encoders: a word becomes a key of letter codes that stays the
// same for spellings that sound alike, by a small rule set per language.
//   GermanPhoneticEncoder<Unit>:  MUEHLE and MÜHLE give MELE
//   SpanishPhoneticEncoder<Unit>: ZAPATO and SAPATO give SPT
// Keys hold at most 64 codes and never end with a space; a unit above 255
// empties the key. Upper-case input is expected: lower-case letters leave no
// trace.
//
// Word comparison (CompareWords, the path of the compare engines): 4 when
// both keys are non-empty and equal, else 1.
//
//     if (GermanPhoneticEncoder8::CompareWords(formA, formB) == 4) { ... }
//
// The object form (Encode/Compare over raw texts, into the inline buffer or
// a caller's buffer of 65 units) is kept for hosts holding raw texts.
//
// No allocation; the rule tables are constant. An encoder object belongs to
// one thread at a time; the static operations may run on any thread.

#ifndef QV_MATCH_PHONETIC_LETTERRULEENCODER_H
#define QV_MATCH_PHONETIC_LETTERRULEENCODER_H

#include <cstddef>
#include <cstdint>

#include "base/GrowableBuffer.h"
#include "match/phonetic/PhoneticKey.h"
#include "match/tables/WordForm.h"

namespace QV {

template <typename Unit>
using LetterRuleKey = PhoneticKey<Unit, 64>;

// The key-making rules of each language.
struct GermanLetterRules {
  template <typename Unit>
  static void MakeKey(const Unit* text, std::size_t length, LetterRuleKey<Unit>& key);
};
struct SpanishLetterRules {
  template <typename Unit>
  static void MakeKey(const Unit* text, std::size_t length, LetterRuleKey<Unit>& key);
};

template <typename Unit, typename Rules>
class LetterRuleEncoder {
 public:
  static constexpr std::size_t kBufferUnits = 65;  // 64 codes and a terminator

  LetterRuleEncoder() { Reset(); }
  virtual ~LetterRuleEncoder() = default;
  LetterRuleEncoder(const LetterRuleEncoder&) = delete;
  LetterRuleEncoder& operator=(const LetterRuleEncoder&) = delete;

  static LetterRuleKey<Unit> MakeKey(const Unit* text, std::size_t length) {
    LetterRuleKey<Unit> key;
    if (text != nullptr) Rules::MakeKey(text, length, key);
    return key;
  }
  static LetterRuleKey<Unit> MakeKey(const ZBRL::GrowableBuffer<Unit>& word) {
    return MakeKey(word.Items(), static_cast<std::size_t>(word.Count()));
  }
  static LetterRuleKey<Unit> MakeKey(const WordFormOf<Unit>& word) {
    return MakeKey(word.m_psText, word.m_i32Length > 0 ? static_cast<std::size_t>(word.m_i32Length) : 0);
  }

  // 1 when the first key is empty (the second is then not made), when the
  // second is empty or when they differ; 4 when they are equal.
  template <typename Word>
  static int CompareWords(const Word& first, const Word& second) {
    const LetterRuleKey<Unit> a = MakeKey(first);
    if (a.Empty()) return 1;
    const LetterRuleKey<Unit> b = MakeKey(second);
    return (!b.Empty() && a == b) ? 4 : 1;
  }

  // With `external` false selects the inline buffer (true). With it set
  // selects `buffer` when it is not null, `capacity` is exactly 65 and both
  // reserved values are 0 (true); otherwise the inline buffer (false).
  bool SetOutputBuffer(bool external, Unit* buffer, std::size_t capacity, int reserved1,
                       int reserved2) {
    m_external = external;
    if (external && buffer != nullptr && capacity == kBufferUnits && reserved1 == 0 &&
        reserved2 == 0) {
      m_output = buffer;
      return true;
    }
    m_output = m_inline;
    return !external;
  }

  // Count 0, the output buffer zeroed, cursor at its start.
  Unit* Reset() {
    m_count = 0;
    for (std::size_t i = 0; i < kBufferUnits; ++i) m_output[i] = 0;
    m_cursor = m_output;
    return m_output;
  }

  // Writes the key of `text` into the output buffer, zero-terminated. False
  // for a null text or a length of 0.
  virtual bool Encode(const Unit* text, std::size_t length) {
    Reset();
    if (text == nullptr || length == 0) return false;
    const LetterRuleKey<Unit> key = MakeKey(text, length);
    for (std::uint64_t i = 0; i < key.count; ++i) *m_cursor++ = key.units[i];
    m_count = static_cast<std::uint32_t>(key.count);
    return true;
  }

  // 4 when both texts encode to equal non-empty keys, else 1. Leaves the
  // inline buffer selected, holding the second key.
  virtual int Compare(const Unit* first, std::size_t firstLength, const Unit* second,
                      std::size_t secondLength) {
    Unit firstKey[kBufferUnits];
    SetOutputBuffer(true, firstKey, kBufferUnits, 0, 0);
    const bool firstOk = Encode(first, firstLength);
    SetOutputBuffer(false, nullptr, 0, 0, 0);
    if (!firstOk) return 1;
    const std::uint32_t firstCount = [&] {
      std::uint32_t c = 0;
      while (firstKey[c] != 0) ++c;
      return c;
    }();
    if (!Encode(second, secondLength)) return 1;
    if (firstCount == 0 || m_count == 0 || firstCount != m_count) return 1;
    for (std::uint32_t i = 0; i < m_count; ++i) {
      if (firstKey[i] != m_inline[i]) return 1;
    }
    return 4;
  }

  const Unit* Output() const { return m_output; }
  std::uint32_t Count() const { return m_count; }

 private:
  std::uint32_t m_count = 0;
  Unit m_inline[kBufferUnits] = {};
  Unit* m_output = m_inline;
  Unit* m_cursor = m_inline;
  bool m_external = false;
};

template <typename Unit>
using GermanPhoneticEncoder = LetterRuleEncoder<Unit, GermanLetterRules>;
template <typename Unit>
using SpanishPhoneticEncoder = LetterRuleEncoder<Unit, SpanishLetterRules>;

using GermanPhoneticEncoder8 = GermanPhoneticEncoder<std::uint8_t>;
using GermanPhoneticEncoder16 = GermanPhoneticEncoder<std::uint16_t>;
using GermanPhoneticEncoder32 = GermanPhoneticEncoder<std::uint32_t>;
using SpanishPhoneticEncoder8 = SpanishPhoneticEncoder<std::uint8_t>;
using SpanishPhoneticEncoder16 = SpanishPhoneticEncoder<std::uint16_t>;
using SpanishPhoneticEncoder32 = SpanishPhoneticEncoder<std::uint32_t>;

}  // namespace QV

#endif  // QV_MATCH_PHONETIC_LETTERRULEENCODER_H
