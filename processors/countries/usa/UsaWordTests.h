// Word tests of the US processor over the North-American word tables: whole
// words compared exactly (same length, same units), tables walked in their
// row order, the first hit counting.
//
//     if (UsaWords::IsTableWord(word, s_akusBoxWords)) ...
//     const char* d = UsaWords::FindLeadingTableWord(text, s_akusBoxRouteDesignators);
//
// Thread-safety: pure functions over constant tables.

#ifndef QV_PROCESSORS_COUNTRIES_USA_USAWORDTESTS_H
#define QV_PROCESSORS_COUNTRIES_USA_USAWORDTESTS_H

#include <cstdint>
#include <cstring>

#include "base/Allocator.h"
#include "processors/base/PatternText.h"
#include "text/UniString.h"

namespace QV::UsaWords {

inline bool IsDigit09(std::uint32_t c) { return c >= '0' && c <= '9'; }

// The last character of a text; 0 for the empty text.
inline std::uint32_t LastCodePoint(const UniString& text) {
  const std::uint32_t n = text.GetCharLength();
  return n == 0 ? 0 : text.CodePointAt(static_cast<std::int32_t>(n - 1));
}

// A string of an ASCII literal on `allocator`.
inline UniString AsciiText(ZBRL::Allocator* allocator, const char* text) {
  UniString s(allocator);
  s.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
  return s;
}

// Trimmed of white space at both ends (when it holds any) and upper-cased
// (when it holds lower-case letters).
inline void NormaliseWordText(UniString& text) {
  text.TrimIfSpaced();
  UpperCaseIfNeeded(text);
}

// True when the text equals a cell of the table.
template <std::size_t N>
bool IsTableWord(const UniString& text, const char* const (&table)[N]) {
  for (const char* cell : table) {
    if (text.EqualsAscii(cell)) return true;
  }
  return false;
}

// The first cell that the text starts with (a plain prefix), or null.
template <std::size_t N>
const char* FindLeadingTableWord(const UniString& text, const char* const (&table)[N]) {
  for (const char* cell : table) {
    if (text.StartsWithAscii(cell)) return cell;
  }
  return nullptr;
}

// The first cell that the text equals, starts with as a whole word or ends
// with as a whole word, or null.
template <std::size_t N>
const char* FindWordAtEdge(const UniString& text, const char* const (&table)[N]) {
  for (const char* cell : table) {
    UniString word;
    word.AssignLatin1(cell, static_cast<std::uint32_t>(std::strlen(cell)));
    if (text.StartsOrEndsWithWord(word)) return cell;
  }
  return nullptr;
}

}  // namespace QV::UsaWords

#endif  // QV_PROCESSORS_COUNTRIES_USA_USAWORDTESTS_H
