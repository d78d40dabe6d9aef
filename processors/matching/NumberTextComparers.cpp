// The house-number text comparers.

#include "processors/matching/NumberTextComparers.h"

namespace QV {
namespace {

// Compares byte ranges in place, either for order or for equality under increasing tolerance. The
// equality tests walk both ranges in step, skip what they ignore, and succeed only if both run out
// together. Case folding works one way, so swapping the arguments can change their answer.
bool BytesEqual(std::uint8_t a, std::uint8_t b) {
  return a == b || (a >= 'A' && a <= 'Z' && b == a + ('a' - 'A'));
}

bool IsLooseFiller(std::uint8_t c) {
  return !(c == '+' || c == '-' || c == '~' || IsAsciiLetter(c) || IsAsciiDigit(c));
}

// Blank and '/' are fillers already, but must be listed here so that a mixed run such as " - " is
// skipped whole.
bool IsLooseSeparator(std::uint8_t c) {
  return c == ' ' || c == '+' || c == '-' || c == '/' || c == '~';
}

}  // namespace

std::int32_t CompareDigitStrings(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd) {
  for (; a < aEnd && b < bEnd; ++a, ++b) {
    if (*a != *b) return static_cast<std::int32_t>(ByteAt(a)) - static_cast<std::int32_t>(ByteAt(b));
  }
  // A text that is the start of the other also gives 0; CompareNumberTexts rules this out by
  // comparing lengths first.
  return 0;
}

std::int32_t CompareNumberTexts(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd) {
  const std::int64_t la = aEnd - a;
  const std::int64_t lb = bEnd - b;
  if (la != lb) return la < lb ? -1 : 1;
  return CompareDigitStrings(a, aEnd, b, bEnd);
}

bool DigitTextsEqual(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd) {
  while (aEnd - a > 1 && *a == '0') ++a;
  while (bEnd - b > 1 && *b == '0') ++b;
  if (aEnd - a != bEnd - b) return false;
  for (; a < aEnd; ++a, ++b) {
    if (!BytesEqual(*a, *b)) return false;
  }
  return true;
}

bool TextsEqualIgnoringBlanks(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd) {
  for (;;) {
    while (a < aEnd && *a == ' ') ++a;
    while (b < bEnd && *b == ' ') ++b;
    if (a == aEnd || b == bEnd) return a == aEnd && b == bEnd;
    if (!BytesEqual(*a, *b)) return false;
    ++a;
    ++b;
  }
}

bool TextsEqualLoosely(ByteCursor a, ByteCursor aEnd, ByteCursor b, ByteCursor bEnd,
                       bool ignoreSeparators) {
  for (;;) {
    while (a < aEnd && IsLooseFiller(*a)) ++a;
    while (b < bEnd && IsLooseFiller(*b)) ++b;
    if (a == aEnd || b == bEnd) return a == aEnd && b == bEnd;
    if (!BytesEqual(*a, *b)) return false;
    ++a;
    ++b;
    // Separators are skipped only after a matched pair, so "12-14" equals "1214" but "-12" differs
    // from "12".
    if (ignoreSeparators) {
      while (a < aEnd && IsLooseSeparator(*a)) ++a;
      while (b < bEnd && IsLooseSeparator(*b)) ++b;
    }
  }
}

}  // namespace QV
