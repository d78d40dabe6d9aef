// NumberRange: the parser and the comparison of house-number ranges.

#include "processors/matching/NumberRange.h"

#include <algorithm>

#include "processors/matching/NumberTextComparers.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Parsing cuts a number text into a low and a high bound and gives it a form; comparing then picks
// a rule set by the form of the reference: single number, text, closed range or open range. Both
// sides must be parsed before they are compared, with a parse type that suits the comparison mode,
// because the rules read the parities, suffix codes and single flags left by the parser. The
// bounds point into the caller's text, which has to outlive them. Scores fall from equal text
// through near and overlapping numbers to a miss.
constexpr std::int32_t kExact = 1000000;
constexpr std::int32_t kLoose = 990000;
constexpr std::int32_t kNear = 900000;
constexpr std::int32_t kOverlap = 700000;
constexpr std::int32_t kNoReference = 600000;
constexpr std::int32_t kMiss = 250000;
constexpr std::int32_t kNoInput = 200000;

bool IsRangeSeparator(std::uint8_t c) { return c == '+' || c == '-' || c == '~'; }

// The last digit decides the parity of the whole number, with 1 for even and 0 for odd.
std::int32_t ParityOfDigit(std::uint8_t digit) { return (digit - '0') % 2 == 0 ? 1 : 0; }

// Both parities set and different.
bool ParitiesConflict(std::int32_t a, std::int32_t b) { return a != 2 && b != 2 && a != b; }

// A run of digits as a qualifier value, kept small enough not to wrap.
std::int64_t ReadQualifier(ByteCursor& p, ByteCursor end) {
  std::int64_t value = 0;
  while (p < end && IsAsciiDigit(*p)) {
    // Once the value has nine digits, further ones are consumed but not added: 1234567890 gives
    // 123456789, and p still ends after the last digit.
    if (value < 100000000) value = value * 10 + (*p - '0');
    ++p;
  }
  return value;
}

struct Span {
  ByteCursor start;
  ByteCursor end;
};

Span Prefix(const NumberBound& b) { return {b.m_pTextStart, b.m_pNumberStart}; }
Span SuffixText(const NumberBound& b) { return {b.m_pNumberEnd, b.m_pTextEnd}; }
Span Number(const NumberBound& b) { return {b.m_pNumberStart, b.m_pNumberEnd}; }
// Runs from the low bound's start to the high bound's end, so the separator is included. It also
// works for a single number, whose high bound is an empty span at the end of the text.
Span WholeText(const NumberRange& r) { return {r.m_low.m_pTextStart, r.m_high.m_pTextEnd}; }

bool Equal(Span a, Span b) { return DigitTextsEqual(a.start, a.end, b.start, b.end); }
std::int32_t Order(Span a, Span b) { return CompareNumberTexts(a.start, a.end, b.start, b.end); }

// Prefix and suffix text of bound a equal those of bound b.
bool SameQualifiers(const NumberBound& a, const NumberBound& b) {
  return Equal(Prefix(a), Prefix(b)) && Equal(SuffixText(a), SuffixText(b));
}

// A reference that is a single number.
std::int32_t CompareWithSingle(const NumberRange& I, const NumberRange& R, std::int32_t m,
                               bool inputSingle) {
  if ((m == 1 && !inputSingle) || I.m_i32Form == 3) return kMiss;
  if (I.m_i32Form == 1 || I.m_i32Form == 2) {
    if (!Equal(Number(I.m_low), Number(R.m_low))) return kMiss;
    if (I.m_i32Form == 1 && m != 3 && Equal(WholeText(I), WholeText(R))) return kExact;
    // A letter may stand before the number on one side and after it on the other, as in A12 and
    // 12A, so the prefix of each is compared with the suffix of the other.
    if ((I.m_i32Form == 2 || m == 3) && (m == 2 || m == 4)) {
      const bool afterEqual =
          Equal({I.m_low.m_pTextEnd, I.m_high.m_pTextEnd}, {R.m_low.m_pTextEnd, R.m_high.m_pTextEnd});
      const bool iPrefix = I.m_low.m_pNumberStart > I.m_low.m_pTextStart;
      const bool rPrefix = R.m_low.m_pNumberStart > R.m_low.m_pTextStart;
      const bool crossed = (iPrefix && Equal(Prefix(I.m_low), SuffixText(R.m_low))) ||
                           (rPrefix && Equal(SuffixText(I.m_low), Prefix(R.m_low)));
      if ((afterEqual && crossed) ||
          TextsEqualLoosely(I.m_low.m_pTextStart, I.m_high.m_pTextEnd, R.m_low.m_pTextStart, R.m_high.m_pTextEnd,
                            false)) {
        return kLoose;
      }
    }
    return m == 1 ? kMiss : kNear;
  }
  // An input range against a single reference number.
  if (m == 1) return kMiss;
  std::int32_t againstLow = Order(Number(R.m_low), Number(I.m_low));
  std::int32_t againstHigh = Order(Number(R.m_low), Number(I.m_high));
  // A parity conflict pushes the order outside the range. The odd number 15 against the input
  // 10-20 ends as kMiss although it lies between the bounds, while 14 gives kOverlap.
  if (ParitiesConflict(R.m_low.m_i32Parity, I.m_low.m_i32Parity)) {
    if (R.m_high.m_i32Parity == 2) return kMiss;
    againstLow = -1;
  }
  if (ParitiesConflict(R.m_low.m_i32Parity, I.m_high.m_i32Parity)) againstHigh = 1;
  if (againstLow == 0 && againstHigh == 0) return kNear;
  if (againstLow >= 0 && againstHigh <= 0) return kOverlap;
  return kMiss;
}

// A single input number against a reference range (forms 4 and 5).
std::int32_t CompareSingleWithRange(const NumberRange& I, const NumberRange& R, std::int32_t m,
                                    std::int32_t d, std::int32_t country) {
  // Letters are compared by suffix code: B (2) against A-C (1 to 3) gives kExact, and D (4) gives
  // kMiss.
  if ((m == 1 || m == 2) && !I.m_low.HasNumber() && R.m_high.m_pTextEnd != R.m_low.m_pNumberStart) {
    // Letter ranges.
    if (R.m_low.HasNumber() && *R.m_low.m_pNumberStart == '0') {
      // For a reference that begins with 0, a digit in the upper bound accepts every letter;
      // otherwise the upper letter alone is the limit, so 0-C takes B but not D.
      for (ByteCursor p = R.m_high.m_pTextStart; p < R.m_high.m_pTextEnd; ++p) {
        if (IsAsciiDigit(*p)) return kExact;
      }
      return R.m_high.m_i64Suffix < I.m_low.m_i64Suffix ? kMiss : kExact;
    }
    if (R.m_low.HasNumber()) return kMiss;
    if (!R.m_high.HasNumber() && R.m_high.m_i64Suffix < I.m_low.m_i64Suffix) return kMiss;
    return I.m_low.m_i64Suffix < R.m_low.m_i64Suffix ? kMiss : kExact;
  }
  if (d < 0) return kMiss;
  // With mode 1 and the reference 1-21, the input 14 stops here as even against odd, while 15
  // passes and ends as kExact.
  if (R.m_low.m_i32Parity != 2 && R.m_low.m_i32Parity != I.m_low.m_i32Parity) return kMiss;
  if (Order(Number(I.m_low), Number(R.m_high)) > 0) return kMiss;

  // The score for a suffix outside the range depends on the mode: mode 2 still counts the number
  // as near, mode 4 does so just for an input without a suffix, and the others miss.
  const std::int32_t fail = m == 2 ? kNear : m == 4 ? (I.m_low.m_i64Suffix == 0 ? kNear : kMiss) : kMiss;
  auto shortSuffixTest = [&] {
    // The upper suffix matters just when the number equals the upper number: against 1-21B, 19C is
    // inside but 21C (3 above 2) fails.
    return (Order(Number(I.m_low), Number(R.m_high)) < 0 || I.m_low.m_i64Suffix <= R.m_high.m_i64Suffix) ? kExact
                                                                                       : fail;
  };
  auto suffixTest = [&] {
    // The lower suffix likewise counts just at the lower number: 12A against 12C-20 fails, while
    // 14A goes on to the upper test.
    if (Order(Number(I.m_low), Number(R.m_low)) == 0 && I.m_low.m_i64Suffix < R.m_low.m_i64Suffix) return fail;
    return shortSuffixTest();
  };
  auto qualifierCheck = [&] {
    if (m == 4 && I.m_low.m_i64Suffix != 0 && R.m_low.m_i64Suffix == 0 && R.m_high.m_i64Suffix == 0 &&
        I.m_low.m_pNumberEnd < I.m_low.m_pTextEnd) {
      const ByteCursor b = I.m_low.m_pNumberEnd;
      // Steps over the backslash and its letter; the minimum keeps the cursor inside a suffix text
      // of one byte.
      const ByteCursor after = std::min(b + 2, I.m_low.m_pTextEnd);
      if (*b != '\\' || !DigitTextsEqual(after, I.m_low.m_pTextEnd, R.m_low.m_pNumberEnd, R.m_low.m_pTextEnd)) {
        return kNear;
      }
      return kExact;
    }
    if (I.m_i32Form == 1 && R.m_high.m_i32Parity == 1) {
      if (country == Country::kKOR) return kNear;
      // Parse starts the high text right after the separator, so one byte back is the separator
      // itself.
      const ByteCursor separator = R.m_high.m_pTextStart - 1;
      if (separator != R.m_low.m_pNumberEnd || *separator != '+') return kNear;
    }
    return kExact;
  };
  auto textTest = [&] {
    if (SameQualifiers(I.m_low, R.m_low) || SameQualifiers(I.m_low, R.m_high)) return qualifierCheck();
    if (m == 4 && I.m_i32Form == 2 && R.m_i32Form == 4) {
      if (TextsEqualLoosely(I.m_low.m_pTextStart, I.m_low.m_pTextEnd, I.m_low.m_pNumberStart, I.m_low.m_pNumberEnd,
                            false) ||
          TextsEqualLoosely(I.m_low.m_pTextStart, I.m_high.m_pTextEnd, R.m_low.m_pTextStart, R.m_high.m_pTextEnd,
                            true)) {
        return kLoose;
      }
      return kNear;
    }
    // One byte after each number forms a letter range in mode 0: 12B against 12A-12C gives kExact
    // and 12D gives kNear. The raw bytes are compared, so a lower-case b is outside A to C.
    if (m == 0 && I.m_i32Form == 2 && R.m_i32Form == 5 && R.m_low.m_pTextEnd - R.m_low.m_pNumberEnd == 1 &&
        R.m_high.m_pTextEnd - R.m_high.m_pNumberEnd == 1 && I.m_low.m_pTextEnd - I.m_low.m_pNumberEnd == 1) {
      const std::uint8_t b = ByteAt(I.m_low.m_pNumberEnd);
      return b >= ByteAt(R.m_low.m_pNumberEnd) && b <= ByteAt(R.m_high.m_pNumberEnd) ? kExact : kNear;
    }
    return kNear;
  };

  if (m == 1 || m == 2) return suffixTest();
  if (m == 4) {
    if (R.m_low.m_i64Suffix == 0 && I.m_low.m_i64Suffix != 0) {
      return R.m_high.m_i64Suffix != 0 ? shortSuffixTest() : textTest();
    }
    if (R.m_low.m_i64Suffix != 0 && (R.m_high.m_i64Suffix != 0 || I.m_low.m_i64Suffix != 0)) return suffixTest();
    if (I.m_i32Form == 1 && R.m_i32Form == 4) return kExact;
    return textTest();
  }
  // Parse fills suffix codes in types 1, 2 and 4. Bounds parsed with type 0 or 3 have suffix 0 and
  // go on to the text rules below.
  if (I.m_low.m_i64Suffix != 0) {
    if (R.m_low.m_i64Suffix == 0) return R.m_high.m_i64Suffix != 0 ? shortSuffixTest() : textTest();
    return suffixTest();
  }
  if (I.m_i32Form == 1 && R.m_i32Form == 4) return kExact;
  return textTest();
}

// An input range against a reference range (forms 4 and 5).
std::int32_t CompareRangeWithRange(const NumberRange& I, const NumberRange& R, std::int32_t m,
                                   std::int32_t d) {
  std::int32_t lo = d;
  std::int32_t hi = Order(Number(I.m_high), Number(R.m_high));
  // Must run while lo and hi still compare low with low and high with high, since both are reused
  // below. In these modes 12A-20 against 12C-20 misses because A comes before C at the same
  // number.
  if ((m == 1 || m == 2) &&
      ((lo == 0 && I.m_low.m_i64Suffix < R.m_low.m_i64Suffix) || (hi == 0 && R.m_high.m_i64Suffix < I.m_high.m_i64Suffix))) {
    return kMiss;
  }
  // Parse gives both bounds of a range the same parity, so odd 3-9 against even 2-20 conflicts at
  // both ends: lo becomes -1, hi becomes 1 and the result is kMiss.
  if (ParitiesConflict(I.m_low.m_i32Parity, R.m_low.m_i32Parity)) {
    lo = -1;
    const bool highCompatible =
        R.m_high.m_i32Parity == 2 || R.m_high.m_i32Parity == I.m_high.m_i32Parity || I.m_high.m_i32Parity == 2;
    if (!highCompatible) hi = 1;
  } else if (R.m_high.m_i32Parity != 2 && R.m_high.m_i32Parity != I.m_high.m_i32Parity && I.m_high.m_i32Parity != 2) {
    hi = 1;
  } else {
    // Overlap: lo < 0 now means the input starts above the range, hi > 0
    // that it ends below it.
    if (lo >= 0) lo = Order(Number(R.m_high), Number(I.m_low));
    if (hi <= 0) hi = Order(Number(R.m_low), Number(I.m_high));
  }
  // Against 8-20, the input 4-10 has lo = -1 and hi = -1 and overlaps, while 4-6 has hi = 1 and
  // misses. The input 14-30 passes this line with lo = 1 and overlaps on the next one.
  if (lo < 0) return hi <= 0 ? kOverlap : kMiss;
  if (hi >= 1) return kOverlap;
  // An input of mixed parity such as 4-11 is just partly covered by the even range 2-20, so it
  // counts as an overlap although its bounds lie inside.
  if (R.m_low.m_i32Parity != 2 && I.m_low.m_i32Parity == 2) return kOverlap;
  if (m == 1 || m == 2) return kExact;
  if (I.m_low.m_i64Suffix != 0 && R.m_low.m_i64Suffix != 0 && I.m_low.m_i64Suffix < R.m_low.m_i64Suffix && lo == 0) {
    return kNear;
  }
  if (hi == 0 && R.m_high.m_i64Suffix < I.m_high.m_i64Suffix) return kNear;
  if (R.m_high.m_i64Suffix != 0 && I.m_high.m_i64Suffix == 0 && I.m_high.HasNumber()) return kNear;
  if (I.m_low.m_i64Suffix != 0 && I.m_high.m_i64Suffix != 0) return kExact;
  if (I.m_i32Form == 4 && R.m_i32Form == 4) return kExact;
  // The low bound may agree with either end of the reference; the high bound is then tried against
  // both ends as well.
  if (!SameQualifiers(I.m_low, R.m_low) && !SameQualifiers(I.m_low, R.m_high)) return kNear;
  if (SameQualifiers(I.m_high, R.m_low)) return kExact;
  if (!Equal(Prefix(I.m_high), Prefix(R.m_high))) return kNear;
  return Equal(SuffixText(I.m_high), SuffixText(R.m_high)) ? kExact : kNear;
}

// An open reference range (12-).
std::int32_t CompareWithOpenRange(const NumberRange& I, const NumberRange& R, std::int32_t m,
                                  bool inputSingle) {
  // An open range has no upper number to stop at, so inputs of seven or more digits are refused
  // here.
  if ((m == 1 && !inputSingle) || I.m_i32Form == 3 || I.m_low.Digits() > 6 || I.m_high.Digits() > 6) {
    return kMiss;
  }
  const std::int32_t d = Order(Number(I.m_low), Number(R.m_low));
  // Parse gives 12- parity 2, which accepts odd and even. A plain parse of 12+ keeps parity 1 and
  // turns 13 away.
  const bool lowConflict = R.m_low.m_i32Parity != 2 && R.m_low.m_i32Parity != I.m_low.m_i32Parity;
  auto suffixRule = [&] { return I.m_low.m_i64Suffix < R.m_low.m_i64Suffix ? kMiss : kExact; };
  if (I.m_i32Form == 1 || I.m_i32Form == 2) {
    if (d < 0 || lowConflict) return kMiss;
    // Above the low number the suffix no longer matters; at the same number 12A against 12C-
    // misses.
    if (m == 1) return d > 0 ? kExact : suffixRule();
    if (!Equal(Prefix(I.m_low), Prefix(R.m_low))) return kNear;
    return Equal(SuffixText(I.m_low), SuffixText(R.m_low)) ? kExact : kNear;
  }
  if (Order(Number(I.m_high), Number(R.m_low)) < 0 || lowConflict) return kMiss;
  if (m == 1) {
    if (d < 0) return kMiss;
    return d > 0 ? kExact : suffixRule();
  }
  // The input begins below the open range but reaches into it, as 10-16 does with 12-.
  if (d < 0) return kOverlap;
  if (SameQualifiers(I.m_low, R.m_low)) return kExact;
  if (!Equal(Prefix(I.m_high), Prefix(R.m_low))) return kNear;
  return Equal(SuffixText(I.m_high), SuffixText(R.m_low)) ? kExact : kNear;
}

}  // namespace

void NumberBound::ParseSuffix() {
  // With nothing after the number, the single flag and suffix keep the values they already had.
  if (m_pNumberEnd == nullptr || m_pNumberEnd >= m_pTextEnd) return;
  const bool bytesBefore = m_pNumberStart > m_pTextStart;
  ByteCursor p = m_pNumberEnd;
  while (p < m_pTextEnd && *p == ' ') ++p;
  if (p == m_pTextEnd) {
    m_i64Suffix = 0;
    if (bytesBefore) m_bSingle = 0;
    return;
  }
  m_bSingle = 0;
  m_i64Suffix = 0;
  // Counted to the end of the text, trailing blanks included: 12 A gives suffix 1, but a blank
  // after the A makes n = 2, and the bound is then not single and has suffix 0.
  const std::int64_t n = m_pTextEnd - p;
  if (n == 1 && IsAsciiLetter(*p)) {
    // Clearing bit 0x20 folds lower case to upper case, so b and B both give 2.
    m_i64Suffix = (*p & ~0x20) - 'A' + 1;
    m_bSingle = 1;
  } else if (n == 3 && p[1] == '/' && ((p[0] == '1' && (p[2] == '4' || p[2] == '2')) ||
                                       (p[0] == '3' && p[2] == '4'))) {
    m_i64Suffix = p[0] == '3' ? 29 : p[2] == '4' ? 27 : 28;
    m_bSingle = 1;
  } else if (n == 1 && ByteAt(p) >= 0xBC && ByteAt(p) <= 0xBE) {
    m_i64Suffix = 27 + (ByteAt(p) - 0xBC);
    m_bSingle = 1;
  }
  // Text before the number overrides an accepted suffix. Bounds filled by Parse for types 1 and 2
  // have none, as their number starts at the first byte.
  if (bytesBefore) {
    m_bSingle = 0;
    m_i64Suffix = 0;
  }
}

void NumberRange::Parse(NumberRange& r, ByteCursor start, ByteCursor end, bool bothParities,
                        std::int32_t type) {
  r.Reset();
  r.m_low.m_pTextStart = start;
  r.m_high.m_pTextEnd = end;
  // Null or empty text leaves form 0 with the pointers all at start, so each span is empty and
  // Compare treats the side as absent.
  if (start == nullptr || end <= start) {
    r.m_low.m_pNumberStart = r.m_low.m_pNumberEnd = r.m_low.m_pTextEnd = start;
    r.m_high.m_pTextStart = r.m_high.m_pNumberStart = r.m_high.m_pNumberEnd = start;
    r.m_high.m_pTextEnd = start;
    return;
  }
  const bool escaped = type == 4;
  const bool fromFirstByte = type == 1 || type == 2;
  bool extra = false;
  ByteCursor p = start;
  // Skipped bytes become the prefix, separators among them: A-12 is the number 12 with prefix A-
  // and not a range. Text without a digit runs to the end and becomes form 3.
  if (!fromFirstByte) {
    while (p < end && !IsAsciiDigit(*p)) ++p;
    extra = p > start;
  }
  r.m_low.m_pNumberStart = p;
  while (p < end && IsAsciiDigit(*p)) ++p;
  r.m_low.m_pNumberEnd = p;
  if (r.m_low.HasNumber()) r.m_low.m_i32Parity = r.m_high.m_i32Parity = ParityOfDigit(p[-1]);

  bool qualifier = false;
  // In the escaped dialect 12\A3 yields the letter A and suffix 3. The search for a separator then
  // starts after the qualifier.
  if (escaped && p + 1 < end && *p == '\\') {
    r.m_bLetter = p[1];
    p += 2;
    r.m_low.m_i64Suffix = ReadQualifier(p, end);
    qualifier = true;
  } else if (p < end && !IsRangeSeparator(*p)) {
    r.m_bLetter = *p;
  }
  ByteCursor separator = nullptr;
  // The first separator splits the text; a later one stays in the high bound, so 1-5-9 is the
  // range 1 to 5 with extra text.
  for (ByteCursor q = p; q < end; ++q) {
    if (IsRangeSeparator(*q)) {
      separator = q;
      break;
    }
    if (escaped || *q != '\\') extra = true;
  }

  bool isRange = false;
  if (separator != nullptr) {
    // A backslash directly before the separator belongs to the separator and not to the low
    // bound's text.
    r.m_low.m_pTextEnd = escaped && separator > start && separator[-1] == '\\' ? separator - 1 : separator;
    r.m_high.m_pTextStart = separator + 1;
    ByteCursor q = separator + 1;
    if (!fromFirstByte) {
      while (q < end && !IsAsciiDigit(*q)) {
        if (!escaped) extra = true;
        ++q;
      }
    }
    r.m_high.m_pNumberStart = q;
    while (q < end && IsAsciiDigit(*q)) ++q;
    r.m_high.m_pNumberEnd = q;
    // Type 2 needs a number or nothing after the separator, so 12-B stays a single number with
    // text after it. The other types accept it as a range.
    isRange = r.m_high.HasNumber() || separator + 1 == end || (type != 2 && separator + 1 < end);
    if (isRange) {
      if (*separator == '~') {
        r.m_low.m_i32Parity = r.m_high.m_i32Parity = 2;
      } else if (*separator == '+') {
        r.m_low.m_i32Parity = r.m_high.m_i32Parity = 1;
      } else {
        // An open range (12-) takes any parity at its upper end.
        r.m_high.m_i32Parity = r.m_high.HasNumber() ? ParityOfDigit(q[-1]) : 2;
      }
      if (!escaped) {
        if (q < end) extra = true;
      } else if (q + 1 < end && *q == '\\') {
        ByteCursor s = q + 2;
        r.m_high.m_i64Suffix = ReadQualifier(s, end);
        extra = true;
      }
    }
  }
  // Bounds of different parity mean that both kinds of number occur: 2-40 stays even and 1-21 odd,
  // but 1-10 becomes any.
  if (bothParities || r.m_low.m_i32Parity != r.m_high.m_i32Parity) r.m_low.m_i32Parity = r.m_high.m_i32Parity = 2;

  if (isRange) {
    // A separator at the very end wins over extra text, so 12A- is form 6 and not 5.
    r.m_i32Form = separator + 1 == end ? 6 : extra ? 5 : 4;
    // Clears the flags for a Canadian range; ParseSuffix below sets one again for a bound with an
    // accepted suffix. Compare refuses non-single inputs in mode 1.
    if (type == 1) r.m_low.m_bSingle = r.m_high.m_bSingle = 0;
  } else {
    // Undoes the split made above for a rejected range: the low bound takes the whole text and the
    // high bound becomes empty.
    r.m_low.m_pTextEnd = end;
    r.m_high.m_pTextStart = r.m_high.m_pNumberStart = r.m_high.m_pNumberEnd = end;
    const bool hasNumber = r.m_low.HasNumber();
    const std::int64_t following = end - r.m_low.m_pNumberEnd;
    // A lone byte such as B gets form 2 in these types, because Compare turns form 3 away before
    // the letter ranges are tried.
    const std::int32_t textForm = fromFirstByte && following == 1 ? 2 : 3;
    if (extra) {
      r.m_i32Form = hasNumber ? 2 : textForm;
    } else if (escaped && qualifier) {
      r.m_i32Form = hasNumber ? 1 : 0;
    } else if (following > 0) {
      r.m_i32Form = hasNumber ? 2 : textForm;
    } else {
      r.m_i32Form = hasNumber ? 1 : 0;
    }
  }
  // Runs last because ParseSuffix reads up to the text end of each bound, which is settled just
  // above.
  if (fromFirstByte) {
    r.m_low.ParseSuffix();
    r.m_high.ParseSuffix();
  }
}

std::int32_t NumberRange::Compare(const NumberRange& I, const NumberRange& R, std::int32_t m,
                                  std::int32_t country) {
  // Without an input number the score is 200000 against a reference that has one, and 0 when both
  // sides are empty.
  if (I.m_i32Form == 0) return R.m_i32Form != 0 ? kNoInput : 0;
  // Comes before the form rules, so equal texts score full even where those rules would refuse
  // them, such as S/N or a number of more than six digits.
  if (TextsEqualIgnoringBlanks(I.m_low.m_pTextStart, I.m_high.m_pTextEnd, R.m_low.m_pTextStart,
                               R.m_high.m_pTextEnd)) {
    return kExact;
  }
  if (R.m_i32Form == 0) {
    if (I.m_low.Digits() > 6) return kMiss;
    return I.m_high.Digits() < 7 ? kNoReference : kMiss;
  }
  const bool inputSingle = I.m_low.m_bSingle != 0 && I.m_high.m_bSingle != 0;
  if (R.m_i32Form == 1 || R.m_i32Form == 2) return CompareWithSingle(I, R, m, inputSingle);
  if (R.m_i32Form == 3) return Equal(WholeText(I), WholeText(R)) ? kExact : kMiss;
  if (R.m_i32Form == 4 || R.m_i32Form == 5) {
    if (((m == 1 || m == 2) && !inputSingle) || I.m_i32Form == 3) return kMiss;
    // A missing number on either side gives d = 0, which passes the test for an input below the
    // range and leaves the decision to the letter rules or later checks.
    const std::int32_t d = !R.m_low.HasNumber() || !I.m_low.HasNumber()
                               ? 0
                               : Order(Number(I.m_low), Number(R.m_low));
    if (I.m_i32Form == 1 || I.m_i32Form == 2) return CompareSingleWithRange(I, R, m, d, country);
    return CompareRangeWithRange(I, R, m, d);
  }
  if (R.m_i32Form == 6) return CompareWithOpenRange(I, R, m, inputSingle);
  return kMiss;
}

}  // namespace QV
