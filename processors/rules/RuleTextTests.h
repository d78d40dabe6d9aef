// Small tests and repairs on the texts and entries that the country and
// candidate rules share: digits-only texts, the seventeen separator
// characters, letters written as look-alike digits, texts that end in two
// number words, and two origin tests (does one entry follow another in the
// input).
//
//     UniString name = ...;                       // "GR0VE"
//     RepairLookalikeDigits(name, country);        // true, "GROVE"
//     if (EndsWithTwoNumberWords(text)) ...        // "12 A 3"
//
// Thread-safety: stateless.

#ifndef QV_PROCESSORS_RULETEXTTESTS_H
#define QV_PROCESSORS_RULETEXTTESTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

class AddressRecord;

// The blank and # & ' ( ) , - . / : ; ^ _ ` { }; no other character, and no
// other white space, separates the words of a rule text.
inline bool IsSeparatorCharacter(std::uint32_t cp) {
  switch (cp) {
    case ' ': case '#': case '&': case '(': case ')': case ',': case '-': case '.':
    case '/': case ':': case ';': case '^': case '_': case '{': case '}': case '\'':
    case '`':
      return true;
    default:
      return false;
  }
}

namespace RuleTextTests {
// True for an empty text and for one of digit-class characters only (ASCII
// and full-width digits); false at any other character and at any character
// above U+FFFF. (The parser's finishing checks have their own IsDigitsOnly,
// false for an empty text.)
bool IsDigitsOnly(const UniString& text);
}  // namespace RuleTextTests

// The letter a look-alike digit stands for ('0' O, '1' I, '2' Z, '5' S,
// '6' G, '8' B), 0 for any other character.
char16_t LookalikeLetter(std::uint32_t cp);

// Replaces the look-alike digits of character positions [from, to) by their
// letters; true when one was replaced, false (unchanged) when `from` is not
// below `to`.
bool ReplaceLookalikeDigits(UniString& text, std::int32_t from, std::int32_t to);

// Turns letters written with look-alike digits back into letters inside
// words (GR0VE → GROVE, MAIN R0AD → MAIN ROAD): a look-alike digit directly
// after a character that is not an ASCII digit and before one that is
// neither an ASCII digit nor a separator starts a run up to the end of its
// word. Outside Belgium the first two characters and the first character
// after a separator never start a run. True when anything was replaced.
bool RepairLookalikeDigits(UniString& text, std::int32_t country);

// Reads the words from the end: true when two words holding a digit come
// before any word without a digit that is longer than one character.
bool EndsWithTwoNumberWords(const UniString& text);

// Street entries a and b exist, b has a part whose origin flags and first
// origin value are b's own, a and b share their origin flags and, unless
// `flagsOnly`, a's first origin value is b's plus one.
bool StreetFollowsNumberedStreet(const AddressRecord& candidate, std::uint64_t a,
                                 std::uint64_t b, bool flagsOnly);

// Contact entry a and building entry b exist, b has a's origin flags and
// its first origin value is a's plus one.
bool BuildingFollowsContact(const AddressRecord& candidate, std::uint64_t a, std::uint64_t b);

}  // namespace QV

#endif  // QV_PROCESSORS_RULETEXTTESTS_H
