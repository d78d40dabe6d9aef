// Character tests on the matching library's texts for the sound rules: a
// unit string (a growable buffer of units) or a token (a length and units
// followed by a zero unit). Characters and literals are 8-bit; a unit
// matches a character by value, so 16-bit and 32-bit units match only
// characters below 256.
//
//     if (UnitIsOneOf(token.m_psText, p, "AEIOUY")) ...
//     if (HasTextAt(text.Items(), Length(text), p, "SCH")) ...
//
// UnitIs and HasTextAt test their positions; UnitIsOneOf does not: its
// position must lie inside the text (for a token, its zero unit included).
// A set's terminating zero is one of its members, so a token's zero unit is
// in every set.
//
// Thread-safety: plain functions without state.

#ifndef QV_MATCH_PHONETIC_PHONETICTEXTTESTS_H
#define QV_MATCH_PHONETIC_PHONETICTEXTTESTS_H

#include <cstdint>

namespace QV {

// True when `position` is below `length` and the unit there equals `c`.
template <typename Unit>
bool UnitIs(const Unit* units, std::uint64_t length, std::uint64_t position, char c) {
  return position < length &&
         static_cast<std::uint32_t>(units[position]) == static_cast<unsigned char>(c);
}

// True when the text from `position` starts with `literal`. An empty literal
// matches anywhere, also at and after the end; a non-empty one never matches
// at or after the end.
template <typename Unit>
bool HasTextAt(const Unit* units, std::uint64_t length, std::uint64_t position,
               const char* literal) {
  if (position >= length) return literal[0] == 0;
  for (std::uint64_t i = 0;; ++i) {
    const unsigned char c = static_cast<unsigned char>(literal[i]);
    if (c == 0) return true;
    if (position + i >= length) return false;
    if (static_cast<std::uint32_t>(units[position + i]) != c) return false;
  }
}

// True when the unit at `position` equals a character of `set` or the set's
// terminating zero. No bounds test.
template <typename Unit>
bool UnitIsOneOf(const Unit* units, std::uint64_t position, const char* set) {
  const std::uint32_t u = static_cast<std::uint32_t>(units[position]);
  for (std::uint64_t i = 0;; ++i) {
    const unsigned char c = static_cast<unsigned char>(set[i]);
    if (u == c) return true;
    if (c == 0) return false;
  }
}

}  // namespace QV

#endif  // QV_MATCH_PHONETIC_PHONETICTEXTTESTS_H
