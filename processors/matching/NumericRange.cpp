// NumericRange: parser and comparison of the numeric ranges.

#include "processors/matching/NumericRange.h"

namespace QV {
namespace {

// Turns a house-number text into two bounds and a parity, then scores one such range against
// another. Parse moves a single cursor through one or two ParseBound calls and accepts the text
// only if nothing is left over. Compare expects two parsed ranges; a rejected text leaves a reset
// one, which ends in score 0.
constexpr std::uint64_t kValueCap = 1000000000000ull;

std::uint8_t Upper(std::uint8_t c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

}  // namespace

std::uint64_t ReadDecimal(ByteCursor& cursor, ByteCursor end) {
  std::uint64_t value = 0;
  while (cursor < end && IsAsciiDigit(*cursor)) {
    // Digits beyond the cap are still consumed, otherwise Parse would find them left over and
    // reject the text.
    if (value < kValueCap) value = value * 10 + (*cursor - '0');
    ++cursor;
  }
  return value;
}

std::uint8_t ReadUpperByte(ByteCursor& cursor, ByteCursor end) {
  if (cursor >= end) return 0;
  return Upper(*cursor++);
}

void NumericRange::ParseBound(std::uint64_t& value, std::uint64_t& sub, std::uint8_t& letter,
                              ByteCursor& p, ByteCursor end) {
  if (p < end && IsAsciiLetter(*p)) {
    letter = ReadUpperByte(p, end);
    value = ReadDecimal(p, end);
  } else {
    value = ReadDecimal(p, end);
    if (p < end && IsAsciiLetter(*p)) letter = ReadUpperByte(p, end);
  }
  if (p < end && *p == '/') {
    ++p;
    if (p < end && IsAsciiLetter(*p)) {
      letter = ReadUpperByte(p, end);
    } else {
      sub = ReadDecimal(p, end);
    }
  }
}

void NumericRange::Parse(NumericRange& r, ByteCursor start, ByteCursor end) {
  r.Reset();
  if (start == nullptr || end <= start) return;
  ByteCursor p = start;
  ParseBound(r.low, r.lowSub, r.lowLetter, p, end);
  if (p == end) {
    r.high = r.low;
    r.highSub = r.lowSub;
    r.highLetter = r.lowLetter;
    r.parity = r.low % 2 == 0 ? 1 : 0;
    return;
  }
  const std::uint8_t separator = *p;
  if (separator == '+' || separator == '-' || separator == '~') {
    ++p;
    ParseBound(r.high, r.highSub, r.highLetter, p, end);
    if (p == end) {
      // For '-' the upper number decides: "5-9" takes odd numbers only, "10/2-10/8" takes any
      // parity.
      r.parity = separator == '+' ? 1 : separator == '~' ? 2 : (r.high % 2 != 0 ? 0 : 2);
      return;
    }
  }
  r.Reset();
}

std::int32_t NumericRange::Compare(const NumericRange& I, const NumericRange& R, bool lenient) {
  if (R.high != 0 && (R.highSub != 0 || R.highLetter != 0)) {
    if (I.low == 0) return 0;
    if (I.low < R.low || R.high < I.high) return 250000;
    // With reference "11A-19B", input "14A" fails here unless parity is lenient.
    if (!lenient && R.parity != 2 && R.parity != I.parity && R.low < R.high) return 250000;
    if (R.highLetter != 0) {
      if (I.lowLetter == 0) return 900000;
      if (I.lowLetter < R.lowLetter || R.highLetter < I.highLetter) return 250000;
    }
    if (R.highSub != 0) {
      // The number fits but lacks the sub-number: against "10/2-10/8", "10" scores 900000, "10/5"
      // 1000000 and "10/9" 250000.
      if (I.lowSub == 0) return 900000;
      if (I.lowSub < R.lowSub || R.highSub < I.highSub) return 250000;
      if (!lenient && R.parity != 2 && R.parity != I.parity && R.low == R.high &&
          R.lowSub < R.highSub) {
        return 250000;
      }
    } else if (I.lowSub != 0) {
      return 900000;
    }
    return I.highLetter != 0 && R.highLetter == 0 ? 900000 : 1000000;
  }
  if (I.high != 0 || R.high != 0) return 0;
  // Only pure letter ranges remain, such as "C" against "A-F".
  if (R.lowLetter == 0 || R.highLetter == 0) return 0;
  if (I.lowLetter != 0 && I.highLetter != 0) {
    return I.lowLetter < R.lowLetter || R.highLetter < I.highLetter ? 250000 : 1000000;
  }
  return 0;
}

}  // namespace QV
