// Small text and outcome helpers the check handlers share: the hyphen-like
// characters, kanji numerals, digit-class texts, unit-exact equality,
// UTF-16 literals on an allocator and the event a check leaves.
//
// Thread-safety: pure functions.

#ifndef QV_CJK_CHECKS_CHECKTEXTHELPERS_H
#define QV_CJK_CHECKS_CHECKTEXTHELPERS_H

#include <cstdint>
#include <string>

#include "base/Allocator.h"
#include "cjk/machine/MachineRecord.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV::CheckText {

// TOKEN_OK (5) or TOKEN_ERROR (6) into the record; `ok` returned.
inline bool Outcome(MachineRecord& record, bool ok) {
  record.nextEvent = ok ? 5 : 6;
  return ok;
}

// U+002D, U+00AD, U+2010-U+2015, U+2043, U+2212, U+FF0D, U+FF70, U+30FC.
inline bool IsHyphenLike(std::uint32_t cp) {
  return cp == 0x2D || cp == 0xAD || (cp >= 0x2010 && cp <= 0x2015) || cp == 0x2043 ||
         cp == 0x2212 || cp == 0xFF0D || cp == 0xFF70 || cp == 0x30FC;
}

// An ASCII digit, a Roman numeral (U+2160-U+217F) or a full-width digit.
inline bool IsDigitCharacter(std::uint32_t cp) {
  return (cp >= 0x30 && cp <= 0x39) || (cp >= 0x2160 && cp <= 0x217F) ||
         (cp >= 0xFF10 && cp <= 0xFF19);
}

// U+FF10 or one of 〇一二三四五六七八九十百千.
inline bool IsKanjiNumeral(std::uint32_t cp) {
  static constexpr char16_t kNumerals[] = u"〇一二三四五六七八九十百千";
  if (cp == 0xFF10) return true;
  for (char16_t k : kNumerals) {
    if (k != 0 && cp == k) return true;
  }
  return false;
}

// Every character has the digit bit of the class table (no surrogate
// pair); true for an empty text.
inline bool IsAllDigitClass(const UniString& text) {
  const char16_t* u = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if ((CharClassOf(u[i]) & CC_DIGIT) == 0 || (u[i] >= 0xD800 && u[i] <= 0xDFFF)) return false;
  }
  return true;
}

// Holds a digit and is all digits.
inline bool IsDigitText(const UniString& text) {
  return (text.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigitClass(text);
}

// The same UTF-16 units (two empty texts are equal).
inline bool SameText(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

// A UTF-16 literal as a text on `allocator`.
inline UniString Units(ZBRL::Allocator* allocator, const char16_t* text) {
  return UniString::ConstructFromUnitsCountedWithAllocator(
      allocator, text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(text)));
}

// Removes one leading hyphen-like character (a surrogate pair is one).
inline void DropLeadingHyphen(UniString& text) {
  if (text.IsEmpty() || !IsHyphenLike(text.CodePointAt(0))) return;
  text.KeepRight(static_cast<std::int32_t>(text.GetCharLength()) - 1);
}

}  // namespace QV::CheckText

#endif  // QV_CJK_CHECKS_CHECKTEXTHELPERS_H
