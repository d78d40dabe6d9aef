// ValueParts: reading the coded values and element codes of a reference
// record. A value joins its parts with '_'; a code is read character by
// character (a surrogate pair counts as one character).
//
// Header-only helpers of the value writers; nothing here reads past a text.

#ifndef QV_PROCESSORS_VALUEPARTS_H
#define QV_PROCESSORS_VALUEPARTS_H

#include <cstdint>
#include <vector>

#include "base/Allocator.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV {

// `text` cut at every `separator` (empty pieces kept) into `pieces`, each
// piece trimmed when `trimmed` is set; an empty text has no pieces. The
// list is cleared first and sized once for all its pieces.
inline void SplitPiecesInto(ZBRL::Allocator* allocator, const UniString& text,
                            char16_t separator, bool trimmed, std::vector<UniString>& pieces) {
  pieces.clear();
  if (text.IsEmpty()) return;
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::size_t count = 1;
  for (std::uint32_t i = 0; i < n; ++i) count += units[i] == separator ? 1 : 0;
  pieces.reserve(count);
  std::uint32_t start = 0;
  for (std::uint32_t i = 0; i <= n; ++i) {
    if (i < n && units[i] != separator) continue;
    UniString piece(allocator);
    piece.AssignUnits(units + start, i - start);
    if (trimmed) piece.TrimFull();
    pieces.push_back(piece);
    start = i + 1;
  }
}

// As SplitPiecesInto, into a new list.
inline std::vector<UniString> SplitPieces(ZBRL::Allocator* allocator, const UniString& text,
                                          char16_t separator, bool trimmed) {
  std::vector<UniString> pieces;
  SplitPiecesInto(allocator, text, separator, trimmed, pieces);
  return pieces;
}

// The parts of a coded value (cut at '_').
// The value list and the code list of a reference text "values¤codes",
// each cut at '|' and trimmed. False (both lists left empty) when the text
// holds no '¤'.
inline bool SplitValuesAndCodes(ZBRL::Allocator* allocator, const UniString& coded,
                                std::vector<UniString>& values, std::vector<UniString>& codes) {
  values.clear();
  codes.clear();
  const std::int32_t separator = coded.FindChar(u'\u00A4', 0);
  if (separator < 0) return false;
  UniString head(allocator);
  UniString tail(allocator);
  head.AssignUnits(coded.GetUnits(), static_cast<std::uint32_t>(separator));
  tail.AssignUnits(coded.GetUnits() + separator + 1,
                   coded.GetUnitLength() - static_cast<std::uint32_t>(separator) - 1);
  SplitPiecesInto(allocator, head, u'|', true, values);
  SplitPiecesInto(allocator, tail, u'|', true, codes);
  return true;
}

inline std::vector<UniString> SplitValueParts(ZBRL::Allocator* allocator, const UniString& value,
                                              bool trimmed) {
  return SplitPieces(allocator, value, u'_', trimmed);
}

// Upper-cases a text that holds lower-case letters (beyond Latin-1 by the
// full case map).
inline void UpperCaseForCompare(UniString& text) {
  if ((text.GetClassFlags() & CC_LOWER) == 0) return;
  if (text.GetClassFlags() & CC_NON_LATIN1) {
    text.ToUpperRange(0, -1);
  } else {
    text.ToUpper();
  }
}

// Character `i` of a code; 0 past its end.
inline std::uint32_t CodeChar(const UniString& code, std::uint32_t i) {
  return i < code.GetCharLength() ? code.CodePointAt(static_cast<std::int32_t>(i)) : 0;
}

// The decimal number of `count` characters from `start`; -1 when one of
// them is missing or no digit.
inline std::int64_t CodeNumber(const UniString& code, std::uint32_t start, std::uint32_t count) {
  std::int64_t n = 0;
  for (std::uint32_t i = start; i < start + count; ++i) {
    const std::uint32_t c = CodeChar(code, i);
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c - u'0');
  }
  return n;
}

// The level number 1..`levels` of a code's level digit (character 1); 0
// for any other character.
inline std::uint32_t CodeLevel(const UniString& code, std::uint32_t levels) {
  const std::uint32_t c = CodeChar(code, 1);
  return c >= u'1' && c < u'1' + levels ? c - u'0' : 0;
}

// A text made of UTF-16 units.
inline UniString UnitsText(ZBRL::Allocator* allocator, const char16_t* units) {
  std::uint32_t n = 0;
  while (units[n] != 0) ++n;
  UniString text(allocator);
  text.AssignUnits(units, n);
  return text;
}

}  // namespace QV

#endif  // QV_PROCESSORS_VALUEPARTS_H
