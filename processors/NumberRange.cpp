// NumberRange: the parser and the comparison of house-number ranges.

#include "processors/NumberRange.h"

#include <algorithm>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kExact = 1000000;
constexpr std::int32_t kLoose = 990000;
constexpr std::int32_t kNear = 900000;
constexpr std::int32_t kOverlap = 700000;
constexpr std::int32_t kNoReference = 600000;
constexpr std::int32_t kMiss = 250000;
constexpr std::int32_t kNoInput = 200000;

bool IsRangeSeparator(std::uint8_t c) { return c == '+' || c == '-' || c == '~'; }

std::int32_t ParityOfDigit(std::uint8_t digit) { return (digit - '0') % 2 == 0 ? 1 : 0; }

// Both parities set and different.
bool ParitiesConflict(std::int32_t a, std::int32_t b) { return a != 2 && b != 2 && a != b; }

// A run of digits as a qualifier value, kept small enough not to wrap.
std::int64_t ReadQualifier(ByteCursor& p, ByteCursor end) {
  std::int64_t value = 0;
  while (p < end && IsAsciiDigit(*p)) {
    if (value < 100000000) value = value * 10 + (*p - '0');
    ++p;
  }
  return value;
}

struct Span {
  ByteCursor start;
  ByteCursor end;
};

Span Prefix(const NumberBound& b) { return {b.textStart, b.numberStart}; }
Span SuffixText(const NumberBound& b) { return {b.numberEnd, b.textEnd}; }
Span Number(const NumberBound& b) { return {b.numberStart, b.numberEnd}; }
Span WholeText(const NumberRange& r) { return {r.low.textStart, r.high.textEnd}; }

bool Equal(Span a, Span b) { return DigitTextsEqual(a.start, a.end, b.start, b.end); }
std::int32_t Order(Span a, Span b) { return CompareNumberTexts(a.start, a.end, b.start, b.end); }

// Prefix and suffix text of bound a equal those of bound b.
bool SameQualifiers(const NumberBound& a, const NumberBound& b) {
  return Equal(Prefix(a), Prefix(b)) && Equal(SuffixText(a), SuffixText(b));
}

// A reference that is a single number.
std::int32_t CompareWithSingle(const NumberRange& I, const NumberRange& R, std::int32_t m,
                               bool inputSingle) {
  if ((m == 1 && !inputSingle) || I.form == 3) return kMiss;
  if (I.form == 1 || I.form == 2) {
    if (!Equal(Number(I.low), Number(R.low))) return kMiss;
    if (I.form == 1 && m != 3 && Equal(WholeText(I), WholeText(R))) return kExact;
    if ((I.form == 2 || m == 3) && (m == 2 || m == 4)) {
      const bool afterEqual =
          Equal({I.low.textEnd, I.high.textEnd}, {R.low.textEnd, R.high.textEnd});
      const bool iPrefix = I.low.numberStart > I.low.textStart;
      const bool rPrefix = R.low.numberStart > R.low.textStart;
      const bool crossed = (iPrefix && Equal(Prefix(I.low), SuffixText(R.low))) ||
                           (rPrefix && Equal(SuffixText(I.low), Prefix(R.low)));
      if ((afterEqual && crossed) ||
          TextsEqualLoosely(I.low.textStart, I.high.textEnd, R.low.textStart, R.high.textEnd,
                            false)) {
        return kLoose;
      }
    }
    return m == 1 ? kMiss : kNear;
  }
  // An input range against a single reference number.
  if (m == 1) return kMiss;
  std::int32_t againstLow = Order(Number(R.low), Number(I.low));
  std::int32_t againstHigh = Order(Number(R.low), Number(I.high));
  if (ParitiesConflict(R.low.parity, I.low.parity)) {
    if (R.high.parity == 2) return kMiss;
    againstLow = -1;
  }
  if (ParitiesConflict(R.low.parity, I.high.parity)) againstHigh = 1;
  if (againstLow == 0 && againstHigh == 0) return kNear;
  if (againstLow >= 0 && againstHigh <= 0) return kOverlap;
  return kMiss;
}

// A single input number against a reference range (forms 4 and 5).
std::int32_t CompareSingleWithRange(const NumberRange& I, const NumberRange& R, std::int32_t m,
                                    std::int32_t d, std::int32_t country) {
  if ((m == 1 || m == 2) && !I.low.HasNumber() && R.high.textEnd != R.low.numberStart) {
    // Letter ranges.
    if (R.low.HasNumber() && *R.low.numberStart == '0') {
      for (ByteCursor p = R.high.textStart; p < R.high.textEnd; ++p) {
        if (IsAsciiDigit(*p)) return kExact;
      }
      return R.high.suffix < I.low.suffix ? kMiss : kExact;
    }
    if (R.low.HasNumber()) return kMiss;
    if (!R.high.HasNumber() && R.high.suffix < I.low.suffix) return kMiss;
    return I.low.suffix < R.low.suffix ? kMiss : kExact;
  }
  if (d < 0) return kMiss;
  if (R.low.parity != 2 && R.low.parity != I.low.parity) return kMiss;
  if (Order(Number(I.low), Number(R.high)) > 0) return kMiss;

  const std::int32_t fail = m == 2 ? kNear : m == 4 ? (I.low.suffix == 0 ? kNear : kMiss) : kMiss;
  auto shortSuffixTest = [&] {
    return (Order(Number(I.low), Number(R.high)) < 0 || I.low.suffix <= R.high.suffix) ? kExact
                                                                                       : fail;
  };
  auto suffixTest = [&] {
    if (Order(Number(I.low), Number(R.low)) == 0 && I.low.suffix < R.low.suffix) return fail;
    return shortSuffixTest();
  };
  auto qualifierCheck = [&] {
    if (m == 4 && I.low.suffix != 0 && R.low.suffix == 0 && R.high.suffix == 0 &&
        I.low.numberEnd < I.low.textEnd) {
      const ByteCursor b = I.low.numberEnd;
      const ByteCursor after = std::min(b + 2, I.low.textEnd);
      if (*b != '\\' || !DigitTextsEqual(after, I.low.textEnd, R.low.numberEnd, R.low.textEnd)) {
        return kNear;
      }
      return kExact;
    }
    if (I.form == 1 && R.high.parity == 1) {
      if (country == Country::kKOR) return kNear;
      const ByteCursor separator = R.high.textStart - 1;
      if (separator != R.low.numberEnd || *separator != '+') return kNear;
    }
    return kExact;
  };
  auto textTest = [&] {
    if (SameQualifiers(I.low, R.low) || SameQualifiers(I.low, R.high)) return qualifierCheck();
    if (m == 4 && I.form == 2 && R.form == 4) {
      if (TextsEqualLoosely(I.low.textStart, I.low.textEnd, I.low.numberStart, I.low.numberEnd,
                            false) ||
          TextsEqualLoosely(I.low.textStart, I.high.textEnd, R.low.textStart, R.high.textEnd,
                            true)) {
        return kLoose;
      }
      return kNear;
    }
    if (m == 0 && I.form == 2 && R.form == 5 && R.low.textEnd - R.low.numberEnd == 1 &&
        R.high.textEnd - R.high.numberEnd == 1 && I.low.textEnd - I.low.numberEnd == 1) {
      const std::uint8_t b = *I.low.numberEnd;
      return b >= *R.low.numberEnd && b <= *R.high.numberEnd ? kExact : kNear;
    }
    return kNear;
  };

  if (m == 1 || m == 2) return suffixTest();
  if (m == 4) {
    if (R.low.suffix == 0 && I.low.suffix != 0) {
      return R.high.suffix != 0 ? shortSuffixTest() : textTest();
    }
    if (R.low.suffix != 0 && (R.high.suffix != 0 || I.low.suffix != 0)) return suffixTest();
    if (I.form == 1 && R.form == 4) return kExact;
    return textTest();
  }
  if (I.low.suffix != 0) {
    if (R.low.suffix == 0) return R.high.suffix != 0 ? shortSuffixTest() : textTest();
    return suffixTest();
  }
  if (I.form == 1 && R.form == 4) return kExact;
  return textTest();
}

// An input range against a reference range (forms 4 and 5).
std::int32_t CompareRangeWithRange(const NumberRange& I, const NumberRange& R, std::int32_t m,
                                   std::int32_t d) {
  std::int32_t lo = d;
  std::int32_t hi = Order(Number(I.high), Number(R.high));
  if ((m == 1 || m == 2) &&
      ((lo == 0 && I.low.suffix < R.low.suffix) || (hi == 0 && R.high.suffix < I.high.suffix))) {
    return kMiss;
  }
  if (ParitiesConflict(I.low.parity, R.low.parity)) {
    lo = -1;
    const bool highCompatible =
        R.high.parity == 2 || R.high.parity == I.high.parity || I.high.parity == 2;
    if (!highCompatible) hi = 1;
  } else if (R.high.parity != 2 && R.high.parity != I.high.parity && I.high.parity != 2) {
    hi = 1;
  } else {
    // Overlap: lo < 0 now means the input starts above the range, hi > 0
    // that it ends below it.
    if (lo >= 0) lo = Order(Number(R.high), Number(I.low));
    if (hi <= 0) hi = Order(Number(R.low), Number(I.high));
  }
  if (lo < 0) return hi <= 0 ? kOverlap : kMiss;
  if (hi >= 1) return kOverlap;
  if (R.low.parity != 2 && I.low.parity == 2) return kOverlap;
  if (m == 1 || m == 2) return kExact;
  if (I.low.suffix != 0 && R.low.suffix != 0 && I.low.suffix < R.low.suffix && lo == 0) {
    return kNear;
  }
  if (hi == 0 && R.high.suffix < I.high.suffix) return kNear;
  if (R.high.suffix != 0 && I.high.suffix == 0 && I.high.HasNumber()) return kNear;
  if (I.low.suffix != 0 && I.high.suffix != 0) return kExact;
  if (I.form == 4 && R.form == 4) return kExact;
  if (!SameQualifiers(I.low, R.low) && !SameQualifiers(I.low, R.high)) return kNear;
  if (SameQualifiers(I.high, R.low)) return kExact;
  if (!Equal(Prefix(I.high), Prefix(R.high))) return kNear;
  return Equal(SuffixText(I.high), SuffixText(R.high)) ? kExact : kNear;
}

// An open reference range (12-).
std::int32_t CompareWithOpenRange(const NumberRange& I, const NumberRange& R, std::int32_t m,
                                  bool inputSingle) {
  if ((m == 1 && !inputSingle) || I.form == 3 || I.low.Digits() > 6 || I.high.Digits() > 6) {
    return kMiss;
  }
  const std::int32_t d = Order(Number(I.low), Number(R.low));
  const bool lowConflict = R.low.parity != 2 && R.low.parity != I.low.parity;
  auto suffixRule = [&] { return I.low.suffix < R.low.suffix ? kMiss : kExact; };
  if (I.form == 1 || I.form == 2) {
    if (d < 0 || lowConflict) return kMiss;
    if (m == 1) return d > 0 ? kExact : suffixRule();
    if (!Equal(Prefix(I.low), Prefix(R.low))) return kNear;
    return Equal(SuffixText(I.low), SuffixText(R.low)) ? kExact : kNear;
  }
  if (Order(Number(I.high), Number(R.low)) < 0 || lowConflict) return kMiss;
  if (m == 1) {
    if (d < 0) return kMiss;
    return d > 0 ? kExact : suffixRule();
  }
  if (d < 0) return kOverlap;
  if (SameQualifiers(I.low, R.low)) return kExact;
  if (!Equal(Prefix(I.high), Prefix(R.low))) return kNear;
  return Equal(SuffixText(I.high), SuffixText(R.low)) ? kExact : kNear;
}

}  // namespace

void NumberBound::ParseSuffix() {
  if (numberEnd == nullptr || numberEnd >= textEnd) return;
  const bool bytesBefore = numberStart > textStart;
  ByteCursor p = numberEnd;
  while (p < textEnd && *p == ' ') ++p;
  if (p == textEnd) {
    suffix = 0;
    if (bytesBefore) single = 0;
    return;
  }
  single = 0;
  suffix = 0;
  const std::int64_t n = textEnd - p;
  if (n == 1 && IsAsciiLetter(*p)) {
    suffix = (*p & ~0x20) - 'A' + 1;
    single = 1;
  } else if (n == 3 && p[1] == '/' && ((p[0] == '1' && (p[2] == '4' || p[2] == '2')) ||
                                       (p[0] == '3' && p[2] == '4'))) {
    suffix = p[0] == '3' ? 29 : p[2] == '4' ? 27 : 28;
    single = 1;
  } else if (n == 1 && *p >= 0xBC && *p <= 0xBE) {
    suffix = 27 + (*p - 0xBC);
    single = 1;
  }
  if (bytesBefore) {
    single = 0;
    suffix = 0;
  }
}

void NumberRange::Parse(NumberRange& r, ByteCursor start, ByteCursor end, bool bothParities,
                        std::int32_t type) {
  r.Reset();
  r.low.textStart = start;
  r.high.textEnd = end;
  if (start == nullptr || end <= start) {
    r.low.numberStart = r.low.numberEnd = r.low.textEnd = start;
    r.high.textStart = r.high.numberStart = r.high.numberEnd = start;
    r.high.textEnd = start;
    return;
  }
  const bool escaped = type == 4;
  const bool fromFirstByte = type == 1 || type == 2;
  bool extra = false;
  ByteCursor p = start;
  if (!fromFirstByte) {
    while (p < end && !IsAsciiDigit(*p)) ++p;
    extra = p > start;
  }
  r.low.numberStart = p;
  while (p < end && IsAsciiDigit(*p)) ++p;
  r.low.numberEnd = p;
  if (r.low.HasNumber()) r.low.parity = r.high.parity = ParityOfDigit(p[-1]);

  bool qualifier = false;
  if (escaped && p + 1 < end && *p == '\\') {
    r.letter = p[1];
    p += 2;
    r.low.suffix = ReadQualifier(p, end);
    qualifier = true;
  } else if (p < end && !IsRangeSeparator(*p)) {
    r.letter = *p;
  }
  ByteCursor separator = nullptr;
  for (ByteCursor q = p; q < end; ++q) {
    if (IsRangeSeparator(*q)) {
      separator = q;
      break;
    }
    if (escaped || *q != '\\') extra = true;
  }

  bool isRange = false;
  if (separator != nullptr) {
    r.low.textEnd = escaped && separator > start && separator[-1] == '\\' ? separator - 1 : separator;
    r.high.textStart = separator + 1;
    ByteCursor q = separator + 1;
    if (!fromFirstByte) {
      while (q < end && !IsAsciiDigit(*q)) {
        if (!escaped) extra = true;
        ++q;
      }
    }
    r.high.numberStart = q;
    while (q < end && IsAsciiDigit(*q)) ++q;
    r.high.numberEnd = q;
    isRange = r.high.HasNumber() || separator + 1 == end || (type != 2 && separator + 1 < end);
    if (isRange) {
      if (*separator == '~') {
        r.low.parity = r.high.parity = 2;
      } else if (*separator == '+') {
        r.low.parity = r.high.parity = 1;
      } else {
        // An open range (12-) takes any parity at its upper end.
        r.high.parity = r.high.HasNumber() ? ParityOfDigit(q[-1]) : 2;
      }
      if (!escaped) {
        if (q < end) extra = true;
      } else if (q + 1 < end && *q == '\\') {
        ByteCursor s = q + 2;
        r.high.suffix = ReadQualifier(s, end);
        extra = true;
      }
    }
  }
  if (bothParities || r.low.parity != r.high.parity) r.low.parity = r.high.parity = 2;

  if (isRange) {
    r.form = separator + 1 == end ? 6 : extra ? 5 : 4;
    if (type == 1) r.low.single = r.high.single = 0;
  } else {
    r.low.textEnd = end;
    r.high.textStart = r.high.numberStart = r.high.numberEnd = end;
    const bool hasNumber = r.low.HasNumber();
    const std::int64_t following = end - r.low.numberEnd;
    const std::int32_t textForm = fromFirstByte && following == 1 ? 2 : 3;
    if (extra) {
      r.form = hasNumber ? 2 : textForm;
    } else if (escaped && qualifier) {
      r.form = hasNumber ? 1 : 0;
    } else if (following > 0) {
      r.form = hasNumber ? 2 : textForm;
    } else {
      r.form = hasNumber ? 1 : 0;
    }
  }
  if (fromFirstByte) {
    r.low.ParseSuffix();
    r.high.ParseSuffix();
  }
}

std::int32_t NumberRange::Compare(const NumberRange& I, const NumberRange& R, std::int32_t m,
                                  std::int32_t country) {
  if (I.form == 0) return R.form != 0 ? kNoInput : 0;
  if (TextsEqualIgnoringBlanks(I.low.textStart, I.high.textEnd, R.low.textStart,
                               R.high.textEnd)) {
    return kExact;
  }
  if (R.form == 0) {
    if (I.low.Digits() > 6) return kMiss;
    return I.high.Digits() < 7 ? kNoReference : kMiss;
  }
  const bool inputSingle = I.low.single != 0 && I.high.single != 0;
  if (R.form == 1 || R.form == 2) return CompareWithSingle(I, R, m, inputSingle);
  if (R.form == 3) return Equal(WholeText(I), WholeText(R)) ? kExact : kMiss;
  if (R.form == 4 || R.form == 5) {
    if (((m == 1 || m == 2) && !inputSingle) || I.form == 3) return kMiss;
    const std::int32_t d = !R.low.HasNumber() || !I.low.HasNumber()
                               ? 0
                               : Order(Number(I.low), Number(R.low));
    if (I.form == 1 || I.form == 2) return CompareSingleWithRange(I, R, m, d, country);
    return CompareRangeWithRange(I, R, m, d);
  }
  if (R.form == 6) return CompareWithOpenRange(I, R, m, inputSingle);
  return kMiss;
}

}  // namespace QV
