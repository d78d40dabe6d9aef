// Moving numbers out of words and separators out of numbers: leading and
// trailing digit runs, the dash between two digits, a leading dash, a space
// before a number, a number's leading zero, and the lower-to-upper case
// boundary inside a word.

#include <utility>

#include "text/NumeralHelpers.h"
#include "text/UniString.h"

namespace QV {

bool UniString::SplitOffLeadingOrTrailingNumber(UniString& out) {
  if (IsEmpty()) return false;
  const std::int32_t length = static_cast<std::int32_t>(m_charLength);
  const std::int32_t leadEnd = DigitRunEnd(0);
  if (leadEnd >= 0) {
    const std::int32_t n = leadEnd + 1;
    // After two or more digits a space that follows the run goes too.
    const std::int32_t restFrom = (n >= 2 && n < length && CodePointAt(n) == 0x20) ? n + 1 : n;
    UniString number = ConstructLeft(*this, n);
    UniString rest = ConstructSubstring(*this, restFrom, -1);
    // `out` first: if it cannot take the number, nothing has changed; the
    // rest, shorter and on this string's allocator, is taken without
    // allocating.
    out = std::move(number);
    *this = std::move(rest);
    return true;
  }
  if (!IsNumeralDigit(CodePointAt(length - 1))) {
    out.AssignUnits(nullptr, 0);
    return true;
  }
  std::int32_t first = length - 1;
  while (first > 0 && IsNumeralDigit(CodePointAt(first - 1))) --first;
  const std::int32_t keep = (first > 0 && CodePointAt(first - 1) == 0x20) ? first - 1 : first;
  UniString number = ConstructSubstring(*this, first, -1);
  UniString rest = ConstructLeft(*this, keep);
  out = std::move(number);
  *this = std::move(rest);
  return true;
}

bool UniString::SplitOffTrailingNumber(UniString& out) {
  if (IsEmpty()) return false;
  const std::int32_t length = static_cast<std::int32_t>(m_charLength);
  if (!IsNumeralDigit(CodePointAt(length - 1))) return false;
  std::int32_t first = length - 1;
  while (first > 0 && IsNumeralDigit(CodePointAt(first - 1))) --first;
  UniString number = ConstructSubstring(*this, first, -1);
  UniString rest = ConstructLeft(*this, first);
  out = std::move(number);
  *this = std::move(rest);
  return true;
}

// First index at or after start holding a number separator, or -1.
static std::int32_t FindNumberSeparator(const UniString& s, std::int32_t start) {
  const std::int32_t length = static_cast<std::int32_t>(s.GetCharLength());
  for (std::int32_t i = start; i < length; ++i) {
    if (IsNumberSeparator(s.CodePointAt(i))) return i;
  }
  return -1;
}

bool UniString::SplitAtNumberSeparator(UniString& left, UniString& right, bool keep) const {
  if (IsEmpty()) return false;
  const std::int32_t length = static_cast<std::int32_t>(m_charLength);
  std::int32_t n = FindNumberSeparator(*this, 0);
  if (n < 0) return false;
  if (n == 0 && keep) {
    n = FindNumberSeparator(*this, 1);
    if (n < 0) return false;
  }
  if (n <= 0 || n >= length - 1 || !IsPlainDigit(CodePointAt(n - 1)) ||
      !IsPlainDigit(CodePointAt(n + 1))) {
    return false;
  }
  const bool split = SplitAt(n, left, right);
  if (!keep) right.KeepRange(1, -1);
  return split;
}

bool UniString::DropLeadingDash() {
  if (IsEmpty() || !IsDashCharacter(FirstCodePoint())) return false;
  KeepRange(1, -1);
  return true;
}

bool UniString::InsertSpaceBeforeNumbers() {
  if ((m_classFlags & CC_DIGIT) == 0) return false;
  bool allDigits = true;
  for (std::int32_t i = 0; allDigits && i < static_cast<std::int32_t>(m_charLength); ++i) {
    allDigits = (CharClassOf(CodePointAt(i)) & CC_DIGIT) != 0;
  }
  if (allDigits) return false;
  std::int32_t a = FindDigit(0);
  if (a <= 0) return false;
  for (;;) {
    if (a < 2 || a >= static_cast<std::int32_t>(m_charLength)) return true;
    const std::uint32_t before = CodePointAt(a - 1);
    const std::uint32_t twoBefore = CodePointAt(a - 2);
    if (IsWhiteSpaceCodePoint(before) || twoBefore < u'A' || twoBefore > u'Z') {
      a = FindDigit(a + 1);
    } else {
      InsertAsciiN(" ", a, 1);
      // Pass over the number (and white space within it) just set apart.
      std::int32_t j = a + 1;
      const std::int32_t length = static_cast<std::int32_t>(m_charLength);
      while (j < length && (IsNumeralDigit(CodePointAt(j)) || IsWhiteSpaceCodePoint(CodePointAt(j)))) {
        ++j;
      }
      if (j >= length) return true;
      a = FindDigit(j);
    }
    if (a < 0) return true;
  }
}

bool UniString::RemoveLeadingZeros() {
  if ((m_classFlags & CC_DIGIT) == 0) return false;
  bool removed = false;
  std::int32_t i = FindZero(0);
  // At most 101 zeros are examined.
  for (int round = 0; i >= 0 && round <= 100; ++round) {
    const std::int32_t length = static_cast<std::int32_t>(m_charLength);
    if (length > 1 && i + 1 < length) {
      const std::uint32_t after = CodePointAt(i + 1);
      const bool digitFollows = IsPlainDigit(after) && !IsZeroDigit(after);
      const bool leads = (i == 0) || (i >= 2 && !IsPlainDigit(CodePointAt(i - 1)));
      if (digitFollows && leads) {
        UniString head(GetAllocator());
        UniString tail(GetAllocator());
        SplitAt(i, head, tail);
        tail.KeepRange(1, -1);
        UniString joined = ConstructConcat(head, tail);
        *this = std::move(joined);
        removed = true;
      }
    }
    if (i + 1 >= static_cast<std::int32_t>(m_charLength)) break;
    i = FindZero(i + 1);
  }
  return removed;
}

std::int32_t UniString::FindCaseBoundary(std::int32_t start) const {
  const std::int32_t length = static_cast<std::int32_t>(m_charLength);
  if (start >= length) return -1;
  // The upper-case letter at i + 1 may not be the last character.
  for (std::int32_t i = start > 1 ? start : 1; i + 2 < length; ++i) {
    const std::uint32_t lower = CodePointAt(i);
    const std::uint32_t upper = CodePointAt(i + 1);
    if (lower >= u'a' && lower <= u'z' && upper >= u'A' && upper <= u'Z') return i + 1;
  }
  return -1;
}

}  // namespace QV
