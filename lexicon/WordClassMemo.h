// WordClassMemo: the answers of the built-in word-class lookup remembered
// for the calls on one address object (CallMemos.h), so that a parse asking
// the class of the same word again and again normalises and hashes it once.
//
// A memo is a fixed table of slots chosen by a hash of the word's units,
// the country and the normalise switch; a new answer replaces whatever
// the slot held. An answer whose word gets the same form under either
// normalise switch (NormalizeWordClassWord) serves both. It holds each word
// and its normalised form by copy; words
// or forms longer than kWordClassMemoUnits units are never remembered (the
// lookup is then simply done again). The answers depend on nothing but the
// word and the constant built-in tables, so a memo serves every later call
// of its owner.
//
//     WordClassMemo& memo = calls->Get<WordClassMemo>(CallMemos::kWordClass);
//     if (memo.Find(word, country, normalise, flags, entry)) ...  // word normalised
//     memo.Add(original, n, country, normalise, word, flags, entry);
//
// Thread-safety: a memo is used by one call at a time.

#ifndef QV_LEXICON_WORDCLASSMEMO_H
#define QV_LEXICON_WORDCLASSMEMO_H

#include <cstdint>

#include "lexicon/CallMemos.h"
#include "text/UniString.h"

namespace QV {

// Longest word and longest normalised form remembered, in UTF-16 units.
inline constexpr std::uint32_t kWordClassMemoUnits = 32;

class WordClassMemo : public CallMemo {
 public:
  WordClassMemo() = default;
  WordClassMemo(const WordClassMemo&) = delete;
  WordClassMemo& operator=(const WordClassMemo&) = delete;

  // True when the answer for (word, country, normalise) is remembered, or
  // the answer for the other switch of a word that normalises alike: the
  // word then holds its normalised form, `flags` and `entry` the answer.
  // Otherwise nothing is changed.
  bool Find(UniString& word, std::int32_t country, bool normalise, std::uint32_t& flags,
            std::uint32_t& entry) const;

  // Remembers the answer for the word of `length` units at `units`, whose
  // normalised form is `normalised`; `alike` when the normalise switch made
  // no difference to that form.
  void Add(const char16_t* units, std::uint32_t length, std::int32_t country, bool normalise,
           bool alike, const UniString& normalised, std::uint32_t flags, std::uint32_t entry);

 private:
  static constexpr std::uint32_t kSlots = 1024;  // a power of two

  struct Slot {
    std::uint64_t hash = 0;
    std::int32_t country = 0;
    std::uint32_t flags = 0;
    std::uint32_t entry = 0;
    std::uint8_t used = 0;
    std::uint8_t normalise = 0;
    std::uint8_t length = 0;
    std::uint8_t formLength = 0;
    std::uint8_t alike = 0;
    char16_t units[kWordClassMemoUnits];
    char16_t form[kWordClassMemoUnits];
  };

  // The hash of a word and country; WithSwitch adds the normalise switch.
  static std::uint64_t HashOf(const char16_t* units, std::uint32_t length, std::int32_t country);
  static std::uint64_t WithSwitch(std::uint64_t hash, bool normalise);
  // The slot that holds the answer for (units, country, normalise), whose
  // hash with the switch is `hash`, or null.
  const Slot* Lookup(std::uint64_t hash, const char16_t* units, std::uint32_t length,
                     std::int32_t country, bool normalise) const;

  Slot m_slots[kSlots];
};

}  // namespace QV

#endif  // QV_LEXICON_WORDCLASSMEMO_H
