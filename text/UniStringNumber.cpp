// UniString: number text and parsing, and the plain number formatters.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/CodePointPredicates.h"
#include "text/NumeralHelpers.h"
#include "text/UniString.h"

namespace QV {

namespace {

// Converts between text and numbers and cuts numbers off words. ToUnsigned, ParseUnsignedCore and
// ToInt share ReadSkippedNumber, then apply their own range rules; they report failure through an
// optional flag and return 0. In the other direction, integers of each width end in FormatDigits,
// while dates go through snprintf. The cutting methods scan code units, which works because ASCII
// digits are single units, and convert to character positions where a call needs them.
constexpr bool IsFullWidthDigit(std::uint32_t u) { return u >= 0xFF10 && u <= 0xFF19; }

void SetFlag(bool* flag, bool value) {
  if (flag != nullptr) *flag = value;
}

// Value of a Roman numeral character; -1 when it is none.
std::int32_t RomanValue(std::uint32_t u) {
  switch (u) {
    case 'I': case 'i': return 1;
    case 'V': case 'v': return 5;
    case 'X': case 'x': return 10;
    case 'L': case 'l': return 50;
    case 'C': case 'c': return 100;
    case 'D': case 'd': return 500;
    case 'M': case 'm': return 1000;
    default: break;
  }
  // The small Roman forms lie 0x10 above the capital ones, so one shift lets both share the cases
  // below.
  if (u >= 0x2170 && u <= 0x217F) u -= 0x10;
  // These twelve characters stand for 1 to 12 in order: U+2168 gives 9.
  if (u >= 0x2160 && u <= 0x216B) return static_cast<std::int32_t>(u - 0x2160 + 1);
  switch (u) {
    case 0x216C: case 0x2186: return 50;
    case 0x216D: return 100;
    case 0x216E: return 500;
    case 0x216F: case 0x2180: return 1000;
    case 0x2181: return 5000;
    case 0x2182: return 10000;
    case 0x2185: return 6;
    case 0x2187: return 50000;
    case 0x2188: return 100000;
    default: return -1;
  }
}

// Reads the characters of `text` as the leading-skip number parsers do:
// skips the characters of `skipSet` (each a single unit), counting '-' when
// `minusAllowed`; then reads ASCII digits. Returns false for the failures
// of the skip and length rules; `value` holds the digits read (0 when the
// first remaining character is not a digit).
struct SkipResult {
  bool ok;
  bool negative;
  // Can exceed 32 bits, so callers with a 32-bit result must test it before narrowing.
  std::uint64_t value;
};

SkipResult ReadSkippedNumber(const UniString& text, bool minusAllowed, std::uint32_t maxChars) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  SkipResult r{false, false, 0};
  if (n == 0) return r;
  std::uint32_t i = 0;
  for (; i < n; ++i) {
    const char16_t u = units[i];
    // Blanks and zeros may come in any mix: "0 07" leaves just the 7 to read.
    if (u == u' ' || u == u'0') continue;
    if (minusAllowed && u == u'-') {
      // One minus is accepted anywhere among the skipped characters, so "0-5" is negative; a
      // second one fails.
      if (r.negative) return r;
      r.negative = true;
      continue;
    }
    break;
  }
  // Nothing is left after the skipping, so ok stays false: a text of zeros alone gives 0 with a
  // false flag.
  if (i == n) return r;
  // The skipped characters are single units, so the characters left are the
  // character length less the units skipped.
  if (text.GetCharLength() - i > maxChars) return r;
  r.ok = true;
  // The callers allow at most 11 characters here, so the value stays below 10^11 and cannot
  // overflow. Reading stops at the first other character without failing: "12A" gives 12.
  for (; i < n && IsAsciiDigit(units[i]); ++i) r.value = r.value * 10 + (units[i] - u'0');
  return r;
}

UniString NumberString(ZBRL::Allocator* allocator, std::uint64_t value) {
  UniString s(allocator);
  s.AssignNumber(value);
  return s;
}

UniString SignedString(ZBRL::Allocator* allocator, std::int64_t value) {
  UniString s(allocator);
  s.AssignSignedNumber(value);
  return s;
}

// The date text into an 8-bit buffer; returns its length.
std::uint32_t DateText(std::uint32_t year, std::uint32_t month, std::uint32_t day,
                       char (&buffer)[32]) {
  // The masks hold month and day to three digits each and the year has at most ten, so the longest
  // text is 18 characters and fits the buffer. 2024, 3, 7 gives "2024-03-07".
  const int n = std::snprintf(buffer, sizeof buffer, "%04u-%02u-%02u", year, month & 0xFFu,
                              day & 0xFFu);
  return static_cast<std::uint32_t>(n);
}

// Digits of `value` in `base` written backwards, then reversed in place after
// an optional '-'.
char* FormatDigits(std::uint64_t value, char* buffer, std::uint32_t base, bool negative) {
  // Base 0 would divide by zero, base 1 would never end the loop, and above 36 the letters run
  // out.
  if (base < 2 || base > 36) base = 10;
  char* p = buffer;
  if (negative) *p++ = '-';
  char* first = p;
  // The body runs once even for 0, which therefore prints as "0" and not as an empty text.
  do {
    const unsigned d = static_cast<unsigned>(value % base);
    *p++ = static_cast<char>(d < 10 ? '0' + d : 'a' + (d - 10));
    value /= base;
  } while (value != 0);
  *p = 0;
  // `first` stands after the sign, so only digits are swapped: -120 is written as "-021" and
  // turned into "-120".
  for (char* q = p - 1; first < q; ++first, --q) {
    const char t = *first;
    *first = *q;
    *q = t;
  }
  return buffer;
}

// Assigns the decimal text of `magnitude`, '-' ahead when `negative`.
void AssignDecimal(UniString& s, std::uint64_t magnitude, bool negative) {
  char text[24];  // '-', 20 digits and the 0 byte
  FormatDigits(magnitude, text, 10, negative);
  s.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
}

}  // namespace

// --- Parsers ----------------------------------------------------------------------

std::uint32_t UniString::ToUnsigned(bool* success) const {
  const SkipResult r = ReadSkippedNumber(*this, false, 10);
  // Ten characters can spell up to 9999999999, well over the 32-bit limit of 4294967295, so length
  // alone does not settle the range.
  if (!r.ok || r.value > UINT32_MAX) {
    SetFlag(success, false);
    return 0;
  }
  SetFlag(success, true);
  return static_cast<std::uint32_t>(r.value);
}

// The skip and length rules of ToUnsigned leave at most 10 characters, so
// the value read never needs a range check in 64 bits.
std::uint64_t UniString::ParseUnsignedCore(bool* success) const {
  const SkipResult r = ReadSkippedNumber(*this, false, 10);
  SetFlag(success, r.ok);
  return r.ok ? r.value : 0;
}

std::int32_t UniString::ToInt(bool* success) const {
  const SkipResult r = ReadSkippedNumber(*this, true, 11);
  // The magnitude 2147483648 is refused for either sign, so the cast and the negation below cannot
  // overflow; "-2147483648" fails as well.
  if (!r.ok || r.value >= 0x80000000u) {
    SetFlag(success, false);
    return 0;
  }
  SetFlag(success, true);
  const auto magnitude = static_cast<std::int32_t>(r.value);
  return r.negative ? -magnitude : magnitude;
}

std::uint32_t UniString::ParseRomanNumeral(bool* success) const {
  const std::uint32_t n = m_unitLength;
  if (n == 0 || RomanValue(m_buffer[0]) < 0) {
    SetFlag(success, false);
    return 0;
  }
  std::int64_t sum = 0;
  int repeats = 0;
  bool subtracted = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::int32_t b = RomanValue(m_buffer[i]);
    // Past the end `next` is 0, so the last numeral is added. A following character that is no
    // numeral gives -1 and is rejected on the next turn.
    const std::int32_t next = i + 1 < n ? RomanValue(m_buffer[i + 1]) : 0;
    if (b < 0) {
      SetFlag(success, false);
      return 0;
    }
    if (b < next) {
      // A smaller numeral may precede only one five or ten times its value, so "IX" passes and
      // "IC" fails. 5, 50 and 500 are never subtracted, nor are two numerals in a row, as in
      // "IXC".
      if (subtracted || (next != 5 * b && next != 10 * b) || b == 5 || b == 50 || b == 500) {
        SetFlag(success, false);
        return 0;
      }
      // In "XIV" the sum goes 10, 9, 14.
      sum -= b;
      repeats = 0;
      subtracted = true;
      continue;
    }
    subtracted = false;
    if (b == next) {
      // Counts equal neighbours, not numerals: "IIII" has three such pairs and gives 4, while
      // "IIIII" reaches the fourth pair and fails.
      if (++repeats == 4) {
        SetFlag(success, false);
        return 0;
      }
    } else {
      repeats = 0;
    }
    sum += b;
  }
  SetFlag(success, true);
  return sum < 0 ? 0 : static_cast<std::uint32_t>(sum);
}

std::uint32_t UniString::ParseDigits(std::int32_t start, std::int32_t count) const {
  if (count <= 0 || m_unitLength == 0) return 0;
  const std::int64_t from = start < 0 ? 0 : start;
  // Added in 64 bits so that a large start and count cannot overflow. The original start is used:
  // start -2 with count 5 reads characters 0 to 2.
  std::int64_t to = std::int64_t{start} + count;
  if (to > m_charLength) to = m_charLength;
  std::uint32_t value = 0;
  for (std::int64_t i = from; i < to; ++i) {
    const std::uint32_t cp = CodePointAt(static_cast<std::int32_t>(i));
    std::uint32_t digit = 0;
    if (IsAsciiDigit(cp)) {
      digit = cp - u'0';
    } else if (IsFullWidthDigit(cp)) {
      digit = cp - 0xFF10;
    }
    // A character that is no digit still takes a decimal place as 0, so "1A2" gives 102. Results
    // too large for 32 bits wrap around.
    value = value * 10 + digit;
  }
  return value;
}

std::int64_t UniString::ToLong() const {
  if (m_unitLength == 0) return 0;
  char text[34];
  std::uint32_t size = sizeof text;
  ExportLatin1(text, size);
  // strtoll skips leading white space, accepts a sign, stops at the first other character and
  // gives 0 when it finds no digits. Values out of range are clamped to the 64-bit limits.
  return std::strtoll(text, nullptr, 10);
}

std::int64_t UniString::ToLongOrZero(const UniString* text) {
  return text == nullptr ? 0 : text->ToLong();
}

std::uint32_t ParseHexUnits(const char16_t* text) {
  std::uint32_t value = 0;
  if (text == nullptr) return 0;
  for (; *text != 0; ++text) {
    const int d = HexDigitValue(*text);
    // A character without a hex value counts as 0 but still shifts, so "1G" gives 0x10. Beyond
    // eight characters only the last eight count.
    value = (value << 4) + static_cast<std::uint32_t>(d < 0 ? 0 : d);
  }
  return value;
}

// --- Digit-string tests ----------------------------------------------------------------

bool UniString::IsAllDigits() const {
  if (m_unitLength == 0) return false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    if (!IsNumeralDigit(m_buffer[i])) return false;
  }
  return true;
}

bool UniString::IsDigitsOrHyphens() const {
  if (m_unitLength == 0) return false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    // Hyphens need no digit beside them: "--" passes.
    if (m_buffer[i] != u'-' && !IsNumeralDigit(m_buffer[i])) return false;
  }
  return true;
}

// --- Cutting numbers off words ---------------------------------------------------------

bool UniString::SeparateTrailingNumber() {
  const std::uint32_t n = m_unitLength;
  if (n == 0 || !IsAsciiDigit(m_buffer[n - 1])) return false;
  // Digits are single units: the trailing run is found on the units.
  std::uint32_t d = n - 1;
  while (d > 0 && IsAsciiDigit(m_buffer[d - 1])) --d;
  if (d == 0) return false;  // digits only
  const char16_t letter = m_buffer[d - 1];
  // A low surrogate or any other unit outside ASCII is no letter.
  if (!IsAsciiLetter(letter)) return false;
  // Only a one-letter word followed by a number starting with 1 is held back: "X2" becomes "X 2"
  // and "AX1" becomes "AX 1".
  if (m_buffer[d] == u'1' && (d == 1 || m_buffer[d - 2] == u' ')) {
    switch (letter) {
      case u'I': case u'V': case u'X': case u'i': case u'v': case u'x':
        return false;  // "X1", "MAIN V12": read as a Roman numeral
      default:
        break;
    }
  }
  // `d` is a unit index but the insertion takes a character index; the two differ once a surrogate
  // pair stands earlier in the text.
  InsertAsciiN(" ", CharIndexOfUnit(d), 1);
  return true;
}

bool UniString::SplitOffTrailingDigits(UniString& output) {
  // Shorter texts return with `output` untouched, unlike the no-digit case below, which empties
  // it.
  if (m_charLength < 3) return false;
  // The digits are the last `count` characters (single units); the first two
  // characters always stay.
  std::uint32_t count = 0;
  while (count < m_charLength - 2 && IsAsciiDigit(m_buffer[m_unitLength - 1 - count])) ++count;
  if (count == 0) {
    output.AssignUnits(nullptr, 0);
    return false;
  }
  // Copied out before Truncate drops these characters. "AB12" splits into "AB" and "12", and
  // "1234" into "12" and "34".
  UniString digits = ConstructRight(*this, static_cast<std::int32_t>(count));
  Truncate(static_cast<std::int32_t>(m_charLength - count));
  output = digits;
  return true;
}

bool UniString::SplitOffNumberWord(UniString& output) {
  if (m_charLength < 3) return false;
  const std::uint32_t n = m_unitLength;
  // Leading digits followed by a white-space character.
  std::uint32_t lead = 0;
  while (lead < n && IsAsciiDigit(m_buffer[lead])) ++lead;
  // The test on `lead < n` keeps a text of digits only from reading past its end. "12 MAIN" leaves
  // "MAIN" and puts "12" in `output`.
  if (lead > 0 && lead < n && IsWhiteSpaceCodePoint(m_buffer[lead])) {
    UniString digits = ConstructUnitRange(*this, 0, lead);
    // Just one white-space character is dropped with the digits; a second one would stay at the
    // front.
    KeepUnitRange(lead + 1, n);
    output = digits;
    return true;
  }
  // Trailing digits (the first character not among them) after white space.
  std::uint32_t from = n;
  while (from > 1 && IsAsciiDigit(m_buffer[from - 1])) --from;
  // The scan stops at unit 1, so a text of digits only finds a digit here, not white space, and is
  // not split.
  if (from < n && from >= 1 && IsWhiteSpaceCodePoint(m_buffer[from - 1])) {
    UniString digits = ConstructUnitRange(*this, from, n);
    KeepUnitRange(0, from - 1);
    output = digits;
    return true;
  }
  output.AssignUnits(nullptr, 0);
  return false;
}

// --- Number and date text --------------------------------------------------------------

void UniString::AssignNumber(std::uint64_t value) { AssignDecimal(*this, value, false); }

void UniString::AssignSignedNumber(std::int64_t value) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also covers the smallest value, whose magnitude 2^63 does not
  // fit a signed 64-bit integer.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  AssignDecimal(*this, magnitude, negative);
}

UniString UniString::ConstructFromNumber(Allocator* allocator, std::uint32_t value) {
  return NumberString(allocator, value);
}
// The byte is widened to an integer and printed as a number: 65 gives "65", not "A".
UniString UniString::ConstructFromNumber8(Allocator* allocator, std::uint8_t value) {
  return NumberString(allocator, value);
}
UniString UniString::ConstructFromNumber16(Allocator* allocator, std::uint16_t value) {
  return NumberString(allocator, value);
}
UniString UniString::ConstructFromNumber64(Allocator* allocator, std::uint64_t value) {
  return NumberString(allocator, value);
}
// Widening to 64 bits keeps the sign, so -5 stays -5 and prints as "-5".
UniString UniString::ConstructFromSigned8(Allocator* allocator, std::int8_t value) {
  return SignedString(allocator, value);
}
UniString UniString::ConstructFromSigned16(Allocator* allocator, std::int16_t value) {
  return SignedString(allocator, value);
}
UniString UniString::ConstructFromSigned32(Allocator* allocator, std::int32_t value) {
  return SignedString(allocator, value);
}
UniString UniString::ConstructFromSigned64(Allocator* allocator, std::int64_t value) {
  return SignedString(allocator, value);
}

void UniString::AssignDate(std::uint32_t year, std::uint32_t month, std::uint32_t day) {
  char text[32];
  // DateText fills the buffer while the arguments are evaluated, so the text is ready when
  // AssignLatin1 starts.
  AssignLatin1(text, DateText(year, month, day, text));
}

UniString UniString::ConstructDate(Allocator* allocator, std::uint32_t year, std::uint32_t month,
                                   std::uint32_t day) {
  UniString s(allocator);
  s.AssignDate(year, month, day);
  return s;
}

// --- Buffer formatters -----------------------------------------------------------------

char* FormatUnsignedBase(std::uint32_t value, char* buffer, std::uint32_t base) {
  return FormatDigits(value, buffer, base, false);
}

// The caller owns the buffer and must size it for the base: base 2 can take 64 digits and the 0
// byte.
char* FormatUnsigned64Base(std::uint64_t value, char* buffer, std::uint32_t base) {
  return FormatDigits(value, buffer, base, false);
}

char* FormatInteger64Base(std::uint64_t value, char* buffer, std::uint32_t base, bool negative) {
  // With `negative` set, `value` holds the two's complement bits of the number, and subtracting
  // from 0 recovers the magnitude. The sign takes one more byte of the buffer.
  return FormatDigits(negative ? 0 - value : value, buffer, base, negative);
}

char* FormatInteger32Base(std::uint32_t value, char* buffer, std::uint32_t base, bool negative) {
  // The subtraction stays in 32 bits before widening: 0xFFFFFFFB gives 5, where 64-bit arithmetic
  // would give 0xFFFFFFFF00000005.
  return FormatDigits(negative ? 0u - value : value, buffer, base, negative);
}

char* FormatInt32Base(std::int32_t value, char* buffer, std::uint32_t base) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Only decimal shows a sign; other bases print the bit pattern, so -1 is "-1" in base 10 and
  // "ffffffff" in base 16.
  if (base == 10 && value < 0) return FormatDigits(0u - bits, buffer, base, true);
  return FormatDigits(bits, buffer, base, false);
}

// The buffer needs at most six bytes, for "65535" and the 0 byte.
char* FormatUnsigned16Decimal(std::uint16_t value, char* buffer) {
  return FormatDigits(value, buffer, 10, false);
}

}  // namespace QV
