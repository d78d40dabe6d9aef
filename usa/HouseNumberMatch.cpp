// House-number range matching: the comparison of a parsed number with one
// pattern, the single test and the list test with its class-grouped result.
#include "usa/HouseNumberMatch.h"

#include <algorithm>
#include <cstring>

#include "base/Sort.h"

namespace QV {

namespace {

// Matches end in a code from 0 (none) to 13 (exact), which this table folds into classes 0 to 4:
// codes 3 to 11 are class 3, but 12 is only class 2. MatchNumber picks the comparison by pattern
// kind; a range is split into prefix, varying part and suffix. The comparisons leave notes in the
// ParsedHouseNumber, which MatchNumber clears on each call, and raise the pattern's m_i32Level,
// which MatchHouseNumberList carries from one pattern to the next to close looser readings. Hits
// are inserted by class into a NumberRangeMatchList, and MatchHouseNumberList finally sorts them.
constexpr std::int32_t kCodeClass[14] = {0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 4};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) {
  // Bytes from 0xC0 up count as letters. Without the cast they would be negative where char is
  // signed and fail the last test.
  const auto u = static_cast<std::uint8_t>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
}

// The digits of [start, end) as a value, '-' skipped, saturating at 10^9.
std::int64_t DigitsValue(const char* start, const char* end) {
  std::int64_t v = 0;
  for (const char* p = start; p < end; ++p) {
    if (!IsDigit(*p)) continue;
    v = v * 10 + (*p - '0');
    // Capping after each digit keeps the product far from overflow however long the text is, and
    // keeps the differences taken by distanceOf within 32 bits.
    if (v > 1000000000) v = 1000000000;
  }
  return v;
}

// Orders two digit strings by value: the shorter is smaller, equal lengths
// compare byte by byte; '-' bytes of `a` are skipped.
int CompareDigitStrings(const char* a, const char* aEnd, const char* b, const char* bEnd) {
  std::int64_t na = 0;
  // Leading zeros count towards the length, so "007" ranks above "12"; the order is by value only
  // for texts without extra zeros. "1-05" has three counted bytes and equals "105".
  for (const char* p = a; p < aEnd; ++p) na += *p != '-';
  const std::int64_t nb = bEnd - b;
  if (na != nb) return na < nb ? -1 : 1;
  for (; a < aEnd; ++a) {
    if (*a == '-') continue;
    if (*a != *b) return static_cast<std::uint8_t>(*a) < static_cast<std::uint8_t>(*b) ? -1 : 1;
    ++b;
  }
  return 0;
}

// strncmp over n bytes of two texts that end at their end pointers (an
// ended text reads as 0 bytes).
int CompareBounded(const char* a, const char* aEnd, const char* b, const char* bEnd,
                   std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) {
    // The 0 byte makes an ended text smaller than a longer one with the same start: "A" against
    // "A1" over 2 bytes gives -1. When both have ended, the loop stops early with 0.
    const std::uint8_t x = a + i < aEnd ? static_cast<std::uint8_t>(a[i]) : 0;
    const std::uint8_t y = b + i < bEnd ? static_cast<std::uint8_t>(b[i]) : 0;
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}

// What one comparison found beside its code.
struct Comparison {
  std::int32_t hyphenResult = 0;  // 1 the pattern's hyphen skipped, 2 the number's
  // The number's value minus the value of LOW; it stays 0 for patterns that are not numeric
  // ranges.
  std::int32_t distance = 0;
  // Set by CompareSingleNumber when the pattern's integer is as long as the number's first digit
  // run and a letter comes next. The digits themselves may differ, so it can be true without a
  // match.
  bool letterFollows = false;
};

const char* NumberStart(const ParsedHouseNumber* n) { return n->m_achText; }
const char* NumberEnd(const ParsedHouseNumber* n) { return n->m_achText + n->m_ui32Length; }

// Kinds 0 and 5: the number's text against the pattern's text up to its
// operator.
std::int32_t CompareSingleNumber(NumberRangePattern* p, ParsedHouseNumber* n, Comparison* c) {
  const char* a = NumberStart(n);
  const char* aEnd = NumberEnd(n);
  const char* pStart = p->m_pchPattern;
  const char* pEnd = p->m_pchOperator;
  if (pStart == nullptr) return 0;
  const std::int32_t level = p->m_i32Level;
  const char* i = a;
  const char* j = pStart;
  std::int32_t skipped = 0;
  std::int32_t differences = 0;
  // Walks both texts in step. One hyphen may be skipped on one side: "12-34" against "1234" skips
  // the number's hyphen, ends with skipped = 2 and becomes code 9 in MatchNumber, while the
  // reverse case gives 1 and code 10.
  while (i < aEnd && j < pEnd) {
    if (*i == *j) {
      ++i;
      ++j;
      continue;
    }
    const bool digitDifference = IsDigit(*i) || IsDigit(*j);
    // A differing digit rules the pattern out once a class 4 match has been seen (level above 3)
    // or once a hyphen has been used up, because no second skip is allowed.
    if (digitDifference && (level > 3 || skipped != 0)) return 0;
    if (skipped == 0 && *i == '-' && n->HasHyphen()) {
      skipped = 2;
      // Word 2 holds the offset in the number at which the hyphen was skipped.
      n->m_aui32MatchDetail[2] = static_cast<std::uint32_t>(i - a);
      ++i;
      continue;
    }
    if (skipped == 0 && *j == '-') {
      skipped = 1;
      n->m_aui32MatchDetail[2] = static_cast<std::uint32_t>(i - a);
      ++j;
      continue;
    }
    if (digitDifference) {
      // "A12" against "12A": the pattern is the number's digits, then its
      // leading letters.
      if (n->m_bLettersThenDigits && j == pStart && IsDigit(*j) && IsLetter(*i) &&
          n->m_ulRunCount == 1) {
        const DigitRun& run = n->m_aRuns[0];
        const std::int64_t head = run.m_pchStart - a;
        // For "A12" and "12A" the run is "12" and head is 1, so the lengths agree at 3. This
        // length test has to come first, as it keeps both memcmp calls inside the pattern.
        if (pEnd - pStart == run.m_ui16Length + head &&
            std::memcmp(pStart, run.m_pchStart, run.m_ui16Length) == 0 &&
            std::memcmp(pStart + run.m_ui16Length, a, static_cast<std::size_t>(head)) == 0) {
          return 11;
        }
      }
      return 0;
    }
    // Differing non-digits are stepped over so that the walk can reach the end, but one of them is
    // enough to prevent code 13.
    ++differences;
    ++i;
    ++j;
  }
  if (differences == 0 && i == aEnd && j == pEnd) {
    c->hyphenResult = skipped;
    n->m_eHyphenMode = static_cast<std::uint32_t>(skipped);
    return 13;
  }
  // From level 4 on, only the full match above counts; the looser readings below are closed.
  if (level >= 4) return 0;
  // The pattern is used up and the number may go on: "12-3" against "12" leaves "-3", which
  // classifies as 4, and "12B" leaves "B", which classifies as 5.
  if (i > a && (j == pEnd || *j == '|')) {
    const std::uint32_t rest = ClassifyNumberRemainder(i, aEnd, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr);
    n->m_aui32MatchDetail[1] = rest;
    if (rest != 0) return static_cast<std::int32_t>(rest);
  }
  // The last chance compares only the first digit run with the pattern's integer part and gives
  // code 2 at best. A letter right after that integer rejects it.
  if (n->m_bSingleNumber && n->m_ulRunCount > 0 && pStart < pEnd && IsDigit(*pStart)) {
    const char* intStart;
    const char* intEnd;
    bool hasFraction;
    std::uint32_t fraction;
    std::uint32_t error = 0;
    ParseNumberWithFraction(pStart, pEnd, &intStart, &intEnd, &hasFraction, &fraction, &error);
    const DigitRun& run = n->m_aRuns[0];
    if (run.m_ui16Length == intEnd - intStart) {
      c->letterFollows = intEnd < pEnd && IsLetter(*intEnd);
      if (std::memcmp(run.m_pchStart, intStart, run.m_ui16Length) == 0 && !c->letterFollows) {
        return 2;
      }
    }
  }
  return 0;
}

// Compares `count` affix bytes of the pattern with the number, forward from
// the number's start or backward from its end; one hyphen may be skipped on
// either side. *extra is +1 when the number had the skipped hyphen, -1 when
// the pattern had it.
bool CompareWithHyphenSkip(const char* affix, std::uint32_t count, const ParsedHouseNumber* n,
                           bool backward, std::int32_t* extra) {
  *extra = 0;
  // Works in bytes used rather than positions, so one loop serves both directions. The prefix
  // "12-" against "1234" matches two bytes, skips the pattern's hyphen and sets *extra to -1; the
  // number bytes used are then count + *extra = 2, which CompareRange relies on. When reading
  // backward, count has to be above 0.
  const char* a = NumberStart(n);
  const std::int64_t nLen = NumberEnd(n) - a;
  std::int64_t k = 0;  // affix bytes matched
  std::int64_t m = 0;  // number bytes used
  const int step = backward ? -1 : 1;
  const char* affixAt = backward ? affix + count - 1 : affix;
  const char* numberAt = backward ? a + nLen - 1 : a;
  while (k < count) {
    // A number that runs out before the affix does is no match, even if only a hyphen is left in
    // the affix.
    if (m >= nLen) return false;
    const char x = affixAt[step * k];
    const char y = numberAt[step * m];
    if (x == y) {
      ++k;
      ++m;
    } else if (*extra == 0 && y == '-') {
      *extra = 1;
      ++m;
    } else if (*extra == 0 && x == '-') {
      *extra = -1;
      ++k;
    } else {
      return false;
    }
  }
  return true;
}

// Whether the number's varying text with its one hyphen removed lies in the
// range of the other-class varying parts with the length of LOW's.
bool CompareRangeWithHyphenSkip(const char* v, std::int64_t vl, const char* low,
                                std::int64_t lowLen, const char* high, std::int64_t highLen) {
  // The text has to be exactly one byte longer than LOW's, the byte taken by the hyphen. The limit
  // of 64 keeps the joined text inside the buffer below; longer texts are not tried.
  if (vl != lowLen + 1 || vl > 64) return false;
  const char* dash = static_cast<const char*>(std::memchr(v, '-', static_cast<std::size_t>(vl)));
  if (dash == nullptr) return false;
  char joined[64];
  const std::int64_t head = dash - v;
  std::memcpy(joined, v, static_cast<std::size_t>(head));
  std::memcpy(joined + head, dash + 1, static_cast<std::size_t>(vl - head - 1));
  const std::int64_t n = vl - 1;
  return CompareBounded(joined, joined + n, low, low + lowLen, n) >= 0 &&
         CompareBounded(joined, joined + n, high, high + highLen, n) <= 0;
}

std::int32_t CompareOtherVaryingPart(NumberRangePattern* p, const char* v, std::int64_t vl,
                                     Comparison* c) {
  const char* low = p->m_pchLowVaryStart;
  std::int64_t lowLen = p->m_ui16LowVaryLength;
  const char* high = p->m_pchHighVaryStart;
  std::int64_t highLen = p->m_ui16HighVaryLength;
  // One leading hyphen is dropped from the number's part and from each bound, so a separator kept
  // on one side only does not spoil the comparison.
  if (vl > 0 && *v == '-') {
    ++v;
    --vl;
  }
  if (lowLen > 0 && *low == '-') {
    ++low;
    --lowLen;
  }
  if (highLen > 0 && *high == '-') {
    ++high;
    --highLen;
  }
  // With LOW "A" and HIGH "F", "C" is in range and as long as LOW, so it is exact. "CD" is also in
  // range byte by byte but longer, so it gets code 2, and only below level 4.
  const bool inRange = CompareBounded(v, v + vl, low, low + lowLen, vl) >= 0 &&
                       CompareBounded(v, v + vl, high, high + highLen, vl) <= 0;
  if (inRange && vl == lowLen) return 13;
  if (CompareRangeWithHyphenSkip(v, vl, low, lowLen, high, highLen)) {
    c->hyphenResult = 2;
    return 13;
  }
  if (inRange && p->m_i32Level < 4) return 2;
  return 0;
}

// The numeric varying part: the number's digit run at `pos` against LOW and
// HIGH, by parity, value and fraction.
std::int32_t CompareNumericVaryingPart(NumberRangePattern* p, ParsedHouseNumber* n,
                                       const char* pos, const char* varyEnd, Comparison* c) {
  const std::int32_t level = p->m_i32Level;
  const char* runStart = pos;
  const char* runEnd = nullptr;
  std::uint16_t runLength = 0;
  bool odd = false;
  bool hyphenated = false;
  const char* hyphen = nullptr;
  // Kind 1 takes odd numbers only, kind 2 even numbers only; other kinds take both.
  auto parityFits = [p](bool isOdd) {
    return !((p->m_eKind == 2 && isOdd) || (p->m_eKind == 1 && !isOdd));
  };
  // Replaces the plain reading with the hyphenated one, but only if such a run exists and its
  // parity fits; on failure the plain run's values stay as they were.
  auto tryHyphenated = [&]() {
    const char* e;
    std::uint16_t l;
    bool o;
    const char* h;
    if (!n->FindHyphenatedRun(pos, &e, &l, &o, &h) || !parityFits(o)) return false;
    runEnd = e;
    runLength = l;
    odd = o;
    hyphen = h;
    hyphenated = true;
    return true;
  };
  if (!n->FindRunAt(pos, &runEnd, &runLength, &odd)) {
    const char* start = nullptr;
    // The body is empty because tryHyphenated, called in the condition, has already stored the
    // run.
    if (n->m_eHyphenMode == 0 && n->HasHyphen() && tryHyphenated()) {
    } else if (n->m_eHyphenMode == 1 &&
               n->FindRunContaining(pos, &runEnd, &runLength, &odd, &start)) {
      runStart = start;
    } else {
      return 0;
    }
  }
  // A plain run of the wrong parity can be rescued only by the hyphenated reading, whose last
  // digit may differ. That is tried once, and only while no hyphen mode has been set.
  if (!parityFits(odd)) {
    if (hyphenated || !n->HasHyphen() || n->m_eHyphenMode != 0 || !tryHyphenated()) return 0;
  }

  const char* lowInt;
  const char* lowIntEnd;
  const char* highInt;
  const char* highIntEnd;
  bool lowHasFraction;
  bool highHasFraction;
  std::uint32_t error = 0;
  ParseNumberWithFraction(p->m_pchLowVaryStart, p->m_pchLowVaryEnd, &lowInt, &lowIntEnd,
                          &lowHasFraction, &p->m_ui32LowFraction, &error);
  ParseNumberWithFraction(p->m_pchHighVaryStart, p->m_pchHighVaryEnd, &highInt, &highIntEnd,
                          &highHasFraction, &p->m_ui32HighFraction, &error);
  p->m_pchLowIntStart = lowInt;
  p->m_pchLowIntEnd = lowIntEnd;
  p->m_pchHighIntStart = highInt;
  p->m_pchHighIntEnd = highIntEnd;
  p->m_bLowHasFraction = lowHasFraction;
  p->m_bHighHasFraction = highHasFraction;
  // Both bounds share `error`, so a bad fraction in either one stores the error in the pattern and
  // ends the comparison without a match.
  if (error != 0) {
    p->m_ui32FractionError = error;
    return 0;
  }
  // True when LOW's varying part covers the whole text before the operator, that is, when the
  // pattern has no prefix or suffix around its digits.
  p->m_bWholeNumber =
      p->m_pchLowVaryStart == p->m_pchPattern && p->m_pchLowVaryEnd == p->m_pchOperator;

  // Both bounds are inclusive, and fractions matter only when the integers are equal. With LOW "10
  // 1/2", a plain 10 is out and a plain 11 is in; with HIGH "20", "20 1/2" is out.
  auto inRange = [&](const char* s, const char* e) {
    const int toLow = CompareDigitStrings(s, e, lowInt, lowIntEnd);
    const int toHigh = CompareDigitStrings(s, e, highInt, highIntEnd);
    if (toLow < 0 || toHigh > 0) return false;
    if (!n->m_bHasFraction) return !(toLow == 0 && lowHasFraction && p->m_ui32LowFraction > 0);
    if (toLow == 0 && n->m_ui32Fraction < p->m_ui32LowFraction) return false;
    if (toHigh == 0 && (!highHasFraction || p->m_ui32HighFraction < n->m_ui32Fraction)) {
      return false;
    }
    return true;
  };
  const std::int64_t lowValue = DigitsValue(lowInt, lowIntEnd);
  auto distanceOf = [&](const char* s, const char* e) {
    return static_cast<std::int32_t>(DigitsValue(s, e) - lowValue);
  };
  // The hyphenated reading as the last resort: in range with a fitting
  // parity, it is an exact match once the number's hyphen is ignored.
  auto hyphenatedMatch = [&]() {
    // The order of the tests matters: tryHyphenated moves runEnd to the end of the hyphenated run,
    // and inRange then has to see that new end. Mode 2 and hyphenResult 2 make MatchNumber report
    // 9 instead of 13.
    if (n->m_eHyphenMode != 0 || !n->HasHyphen() || !tryHyphenated() ||
        !inRange(runStart, runEnd)) {
      return 0;
    }
    c->distance = distanceOf(runStart, runEnd);
    n->m_eHyphenMode = 2;
    c->hyphenResult = 2;
    return 13;
  };

  // If the hyphenated reading was already the one in use, there is nothing left to try.
  if (!inRange(runStart, runEnd)) return hyphenated ? 0 : hyphenatedMatch();
  if (hyphenated) {
    if (n->m_eHyphenMode != 0) return 0;
    c->distance = distanceOf(runStart, runEnd);
    n->m_eHyphenMode = 2;
    c->hyphenResult = 2;
    return 13;
  }

  // Read plainly and in range.
  const char* rest = runEnd;
  const bool nothingAfter = rest >= varyEnd;
  // The test on rest + 1 guards the read of rest[1]. A text such as " 1/2" after the digits
  // belongs to the number and does not spoil an exact match.
  const bool fractionAfter = n->m_bHasFraction && rest + 1 < varyEnd && rest[0] == ' ' &&
                             IsDigit(rest[1]) &&
                             std::memchr(rest, '/', static_cast<std::size_t>(varyEnd - rest));
  const bool restFits = nothingAfter || fractionAfter || p->m_ui16SuffixLength > 0;
  // Mode 3 is set by CompareRange while it tries the digits without their letters, so those
  // letters must not count against the number here.
  const bool plainSingle =
      (n->m_bSingleNumber && !n->m_bDigitsThenLetters) || n->m_eHyphenMode == 3;
  // "125" in the odd range 101 to 199 ends here with distance 24 and code 13. "125B" does not: its
  // "B" is left over, and the looser codes below decide.
  if (restFits && (plainSingle || !p->m_bWholeNumber)) {
    c->distance = distanceOf(runStart, runEnd);
    return 13;
  }
  if (level > 3) return 0;
  c->distance = distanceOf(runStart, runEnd);
  std::uint32_t detail = 0;
  if (p->m_ui16SuffixLength == 0) {
    detail = ClassifyNumberRemainder(rest, NumberEnd(n), pos, lowInt, lowIntEnd, highInt,
                                     highIntEnd);
    // The detail is kept in the number even when this method returns 2, because MatchNumber lifts
    // the code from it. "101B" in 101 to 199 gives detail 8 and return value 2, and is reported as
    // 8.
    n->m_aui32MatchDetail[1] = detail;
    n->m_aui32MatchDetail[3] = static_cast<std::uint32_t>(rest - NumberStart(n));
  }
  if (detail == 12) return 12;
  // hyphenatedMatch may move runEnd even if it then fails, so the scan below uses `rest`, which
  // still marks the end of the plain run.
  if (detail == 0 && n->m_eHyphenMode == 0) {
    const std::int32_t hyphenCode = hyphenatedMatch();
    if (hyphenCode != 0) return hyphenCode;
  }
  bool letters = false;
  bool digits = false;
  bool other = false;
  for (const char* q = rest; q < NumberEnd(n); ++q) {
    letters = letters || IsLetter(*q);
    digits = digits || IsDigit(*q);
    other = other || (!IsLetter(*q) && !IsDigit(*q));
  }
  // A remainder made of both letters and digits and nothing else, such as "B2", is another number
  // and no match. Letters alone, or text with some other character, give 2.
  return letters && digits && !other ? 0 : 2;
}

std::int32_t CompareVaryingPart(NumberRangePattern* p, ParsedHouseNumber* n, const char* pos,
                                std::int64_t length, Comparison* c) {
  // An empty varying part fits only a LOW that has none either, and then only with code 2.
  if (length <= 0) return p->m_ui16LowVaryLength == 0 ? 2 : 0;
  if (p->m_eVaryClass != 1) return CompareOtherVaryingPart(p, pos, length, c);
  return CompareNumericVaryingPart(p, n, pos, pos + length, c);
}

// Kinds 1 to 3.
std::int32_t CompareRange(NumberRangePattern* p, ParsedHouseNumber* n, Comparison* c) {
  const char* a = NumberStart(n);
  const std::int64_t nLen = NumberEnd(n) - a;
  const std::uint32_t prefix = p->m_ui16PrefixLength;
  const std::uint32_t suffix = p->m_ui16SuffixLength;
  std::int32_t prefixExtra = 0;
  std::int32_t suffixExtra = 0;
  // The affixes are matched before the middle because a skipped hyphen shifts the bounds of the
  // varying part. The prefix "A-" against "A105" gives an extra of -1, so that part starts at 2 -
  // 1 = 1.
  const bool prefixOk =
      prefix == 0 || CompareWithHyphenSkip(p->m_pchPattern, prefix, n, false, &prefixExtra);
  const bool suffixOk = suffix == 0 || CompareWithHyphenSkip(p->m_pchOperator - suffix, suffix,
                                                             n, true, &suffixExtra);
  const std::int64_t varyStart = static_cast<std::int64_t>(prefix) + prefixExtra;
  const std::int64_t varyEnd = nLen - static_cast<std::int64_t>(suffix) - suffixExtra;
  std::int32_t code = 0;
  // Requires at least one byte in front of the suffix and affixes that do not overlap in the
  // number; otherwise the fallback on the first digit run is used.
  if (prefixOk && suffixOk && nLen > suffix && varyEnd >= varyStart) {
    code = CompareVaryingPart(p, n, a + varyStart, varyEnd - varyStart, c);
    // A hyphen skipped in an affix turns the exact match into code 10 or 9. If each affix skipped
    // one, on different sides, the pattern's hyphen wins and the code is 10.
    if (code == 13 && (prefixExtra != 0 || suffixExtra != 0)) {
      c->hyphenResult = prefixExtra < 0 || suffixExtra < 0 ? 1 : 2;
    }
  } else if (n->m_ulRunCount > 0) {
    // An affix did not fit, so only as many bytes as the first digit run has are tried after the
    // prefix. Whatever the code, the result is at most 2, and only if the number starts like HIGH.
    // The findings go to `ignored`, so no distance is reported.
    const std::int64_t start = prefixOk ? varyStart : prefix;
    const std::int64_t length = start <= nLen ? std::min<std::int64_t>(n->m_aRuns[0].m_ui16Length,
                                                                       nLen - start)
                                              : 0;
    Comparison ignored;
    code = start <= nLen ? CompareVaryingPart(p, n, a + start, length, &ignored) : 0;
    const std::int64_t shared = static_cast<std::int64_t>(prefix) - prefixExtra;
    if (code != 0) {
      code = shared >= 0 && shared <= nLen &&
                     std::memcmp(a, p->m_pchHigh, static_cast<std::size_t>(shared)) == 0
                 ? 2
                 : 0;
    }
  }
  // The number's letters read on the other side of its digits.
  if (p->m_i32Level < 4 && kCodeClass[code] < 3 && n->m_ulRunCount == 1 &&
      ((n->m_bLettersThenDigits && IsDigit(*p->m_pchPattern)) ||
       (n->m_bDigitsThenLetters && IsLetter(*p->m_pchPattern)))) {
    const DigitRun run = n->m_aRuns[0];
    const std::uint32_t savedMode = n->m_eHyphenMode;
    // Mode 3 lets the digits count as a plain single number and also turns off the hyphenated
    // reading. It has to be put back if the attempt fails, since the mode is kept as a note on the
    // number.
    n->m_eHyphenMode = 3;
    Comparison alone;
    const std::int32_t again =
        CompareNumericVaryingPart(p, n, run.m_pchStart, run.m_pchEnd, &alone);
    if (p->m_eVaryClass == 1 && again == 13 && alone.hyphenResult == 0) {
      c->distance = alone.distance;
      if (p->m_i32Level < 3) p->m_i32Level = 3;
      return 11;
    }
    n->m_eHyphenMode = savedMode;
  }
  return code;
}

std::int64_t NumberValueWithoutSeparator(const char* start, const char* end) {
  return DigitsValue(start, end);
}

}  // namespace

std::int32_t ClassOfMatchCode(std::int32_t code) {
  // The range test is needed because MatchNumber also passes in the detail word, which is not
  // known to be a valid index.
  return code >= 0 && code <= 13 ? kCodeClass[code] : 0;
}

std::uint32_t ClassifyNumberRemainder(const char* rest, const char* restEnd,
                                      const char* numberText, const char* low,
                                      const char* lowEnd, const char* high,
                                      const char* highEnd) {
  const std::int64_t len = restEnd - rest;
  // CompareSingleNumber passes null for the number text and both bounds, while
  // CompareNumericVaryingPart passes all of them; the same remainder can therefore get different
  // codes.
  if (rest == nullptr || len <= 0) return 0;
  if (rest[0] == '-') {
    if (len >= 2 && IsDigit(rest[1])) {
      const char* q = rest + 1;
      while (q < restEnd && IsDigit(*q)) ++q;
      bool lettersAndDigits = true;
      for (const char* r = q; r < restEnd; ++r) lettersAndDigits &= IsLetter(*r) || IsDigit(*r);
      // Without bounds, "-34" gives 4 and "-34B" gives 3; another character after the digits gives
      // 0.
      const std::uint32_t base = q == restEnd ? 4 : lettersAndDigits ? 3 : 0;
      // With a HIGH bound, the digits in front of the hyphen decide instead of `base`: for "105-3"
      // and HIGH 199, 199 is not below 105, so the code is 4.
      if (high != nullptr && (high == highEnd || *high != '|')) {
        if (numberText == nullptr) return 2;
        const char* numberEnd = numberText;
        while (numberEnd < rest && IsDigit(*numberEnd)) ++numberEnd;
        return NumberValueWithoutSeparator(high, highEnd) <
                       NumberValueWithoutSeparator(numberText, numberEnd)
                   ? 2
                   : 4;
      }
      return base;
    }
    if (len == 2 && IsLetter(rest[1])) return 6;
    bool allLetters = true;
    bool anyDigit = false;
    for (const char* r = rest + 1; r < restEnd; ++r) {
      allLetters &= IsLetter(*r);
      anyDigit |= IsDigit(*r);
      if (!IsLetter(*r) && !IsDigit(*r)) return 0;
    }
    // Letters with a digit among them; letters only give nothing.
    return anyDigit && !allLetters && IsLetter(rest[1]) ? 3 : 0;
  }
  if (len == 1 && IsLetter(rest[0])) {
    if (numberText != nullptr) {
      const std::int64_t before = rest - numberText;
      // The digits in front of the letter equal the start of a bound: "101B" in 101 to 199 gives
      // 8. The length tests keep memcmp inside the bounds.
      if ((low != nullptr && lowEnd - low >= before &&
           std::memcmp(numberText, low, static_cast<std::size_t>(before)) == 0) ||
          (high != nullptr && highEnd - high >= before &&
           std::memcmp(numberText, high, static_cast<std::size_t>(before)) == 0)) {
        return 8;
      }
      // Reached when the digits equal neither bound. LOW "101" sorts below the letter "B", so
      // "125B" gives 12. The extra byte in the count lets the end of LOW take part in the
      // comparison.
      if (low != nullptr && CompareBounded(low, lowEnd, rest, restEnd, (lowEnd - low) + 1) < 0) {
        return 12;
      }
      return 2;
    }
    if (low == nullptr) return high == nullptr ? 5 : 0;
    return 0;
  }
  // Two letters, as in "12AB", are told apart from the single letter above.
  if (len == 2 && IsLetter(rest[0]) && IsLetter(rest[1])) return 7;
  return 0;
}

std::int32_t MatchNumber(NumberRangePattern* p, ParsedHouseNumber* n, std::int32_t* distance,
                         std::uint8_t* letterFollows) {
  // One parsed number is compared with many patterns in turn, so the notes of the previous pattern
  // have to be cleared or its detail could lift this one's code.
  n->m_eHyphenMode = 0;
  std::memset(n->m_aui32MatchDetail, 0, sizeof n->m_aui32MatchDetail);
  Comparison c;
  std::int32_t code = 0;
  switch (p->m_eKind) {
    case 4:
      // Kind 4 does not look at the number at all; it gives the weakest code and gives way once a
      // class 4 match has been seen.
      code = p->m_i32Level < 4 ? 1 : 0;
      break;
    case 0:
    case 5:
      code = CompareSingleNumber(p, n, &c);
      break;
    default:
      code = CompareRange(p, n, &c);
      break;
  }
  if (code == 13 && c.hyphenResult == 1) {
    code = 10;
  } else if (code == 13 && c.hyphenResult == 2) {
    code = 9;
  } else {
    const std::int32_t detail = static_cast<std::int32_t>(n->m_aui32MatchDetail[1]);
    // The detail replaces the code only if its class is higher. Codes 9 and 10 never get here, so
    // a hyphen match keeps its code.
    if (ClassOfMatchCode(detail) > ClassOfMatchCode(code)) code = detail;
  }
  // The level only rises. It stays in the pattern after the call, where MatchHouseNumberList picks
  // it up for the next pattern.
  if (ClassOfMatchCode(code) > p->m_i32Level) p->m_i32Level = ClassOfMatchCode(code);
  if (distance != nullptr) *distance = c.distance;
  if (letterFollows != nullptr) *letterFollows = c.letterFollows ? 1 : 0;
  return code;
}

std::int32_t MatchHouseNumber(ZBRL::Allocator* allocator, const ByteString& number,
                              const ByteString& pattern, std::uint8_t* letterFollows) {
  if (letterFollows != nullptr) *letterFollows = 0;
  const std::uint64_t bytes = static_cast<std::uint64_t>(pattern.GetLength()) + 2;
  char* buffer = static_cast<char*>(ZBRL::Allocate(allocator, bytes));
  ParsedHouseNumber parsed;
  ParsedHouseNumber::Parse(&parsed, number, true);
  NumberRangePattern p;
  std::uint32_t size = static_cast<std::uint32_t>(bytes);
  NumberRangePattern::ParseByteString(&p, pattern, &size, buffer, 0);
  // A number that cannot be parsed gives 0, the same value as no match. The buffer handed to the
  // pattern is freed only after this comparison.
  const std::int32_t code =
      parsed.m_eStatus == 0 ? MatchNumber(&p, &parsed, nullptr, letterFollows) : 0;
  allocator->Free(buffer, bytes);
  return code;
}

// ---------------------------------------------------------------------------
// The match list
// ---------------------------------------------------------------------------

void NumberRangeMatch::Init(NumberRangeMatch* m, std::uint32_t patternIndex, std::uint32_t code,
                            std::uint32_t varyClassCode, std::uint32_t kind,
                            std::int32_t distance, const std::uint32_t details[4],
                            bool letterFollows, bool zerosAdjusted) {
  // Clearing the whole entry first leaves the detail words at 0 when `details` is null.
  std::memset(static_cast<void*>(m), 0, sizeof *m);
  m->m_ui32PatternIndex = patternIndex;
  m->m_ui32Code = code;
  m->m_ui32VaryClassCode = varyClassCode;
  m->m_ui32Kind = kind;
  m->m_i32Distance = distance;
  m->m_bLetterFollows = letterFollows ? 1 : 0;
  m->m_bZerosAdjusted = zerosAdjusted ? 1 : 0;
  if (details != nullptr) std::memcpy(m->m_aui32MatchDetail, details, sizeof m->m_aui32MatchDetail);
}

void NumberRangeMatchList::AppendEntry() {
  NumberRangeMatch zero{};
  m_aEntries.Append(&zero);
}

void NumberRangeMatchList::Reset() {
  m_bInitialised = 1;
  m_aEntries.Clear();
  m_i32Count = 0;
  // Each element holds the end of one class, with class 4 first: [0] ends class 4 and [3] ends
  // class 1, so [3] is also the total count.
  for (std::int32_t& end : m_ai32GroupEnd) end = 0;
}

void NumberRangeMatchList::AppendEntryInit() {
  if (m_bInitialised == 0) Reset();
  AppendEntry();
}

std::int32_t NumberRangeMatchList::GroupEnd(std::int32_t matchClass) const {
  if (matchClass < 1 || matchClass > 4) return 0;
  // The ends are cumulative, so the result is the number of entries of this class or better. A
  // class outside 1 to 4 gives 0.
  return m_ai32GroupEnd[4 - matchClass];
}

void NumberRangeMatchList::Insert(std::int32_t matchClass, std::uint32_t code,
                                  std::uint32_t varyClassCode, std::uint32_t kind,
                                  std::uint32_t patternIndex, std::int32_t distance,
                                  const std::uint32_t details[4], bool letterFollows,
                                  bool zerosAdjusted) {
  if (matchClass < 1 || matchClass > 4) return;
  // The caller appended room for one more entry.
  if (m_aEntries.Count() < static_cast<std::uint64_t>(m_i32Count) + 1) AppendEntry();
  NumberRangeMatch match;
  NumberRangeMatch::Init(&match, patternIndex, code, varyClassCode, kind, distance, details,
                         letterFollows, zerosAdjusted);
  NumberRangeMatch* items = m_aEntries.Items();
  const std::int32_t group = 4 - matchClass;
  const std::int32_t at = m_ai32GroupEnd[group];
  // A class 4 match goes behind the earlier class 4 entries and drops every weaker one: ends of
  // {1,1,2,2} become {2,2,2,2}, and the former class 2 entry at index 1 is overwritten.
  if (matchClass == 4) {
    items[at] = match;
    for (std::int32_t& end : m_ai32GroupEnd) end = at + 1;
  } else {
    // Makes room behind the entries of the same class. With ends {1,1,2,2}, a class 3 match goes
    // to index 1, the class 2 entry moves to index 2 and the ends become {1,2,3,3}. The ranges
    // overlap, hence memmove.
    std::memmove(static_cast<void*>(items + at + 1), items + at,
                 sizeof(NumberRangeMatch) * static_cast<std::size_t>(m_i32Count - at));
    items[at] = match;
    for (std::int32_t k = group; k < 4; ++k) ++m_ai32GroupEnd[k];
  }
  m_i32Count = m_ai32GroupEnd[3];
  // Cuts off the weaker entries that a class 4 match has displaced, so the array and m_i32Count
  // agree again.
  if (m_aEntries.Count() > static_cast<std::uint64_t>(m_i32Count)) {
    m_aEntries.SetCount(static_cast<std::uint64_t>(m_i32Count));
  }
}

void NumberRangeMatchList::AddMatch(std::int32_t matchClass, const NumberRangeMatch& m) {
  AppendEntryInit();
  Insert(matchClass, m.m_ui32Code, m.m_ui32VaryClassCode, m.m_ui32Kind, m.m_ui32PatternIndex,
         m.m_i32Distance, m.m_aui32MatchDetail, m.m_bLetterFollows != 0, m.m_bZerosAdjusted != 0);
}

void NumberRangeMatchList::MatchAndAdd(ParsedHouseNumber* number, NumberRangePattern* pattern,
                                       std::uint32_t patternIndex, bool zerosAdjusted) {
  std::int32_t distance = 0;
  std::uint8_t letterFollows = 0;
  const std::int32_t code = MatchNumber(pattern, number, &distance, &letterFollows);
  // Returns before AddMatch, so a list without a match is not even initialised. Unlike
  // MatchHouseNumberList, this method leaves the entries unsorted.
  if (code == 0) return;
  NumberRangeMatch m;
  NumberRangeMatch::Init(&m, patternIndex, static_cast<std::uint32_t>(code),
                         pattern->GetVaryClassCode(), pattern->m_eKind, distance,
                         number->m_aui32MatchDetail, letterFollows != 0, zerosAdjusted);
  AddMatch(ClassOfMatchCode(code), m);
}

std::int32_t CompareNumberRangeMatches(const NumberRangeMatch& a, const NumberRangeMatch& b) {
  // The higher code comes first, then the lower kind and the lower class code. For the distance
  // only zero or not zero counts, not its size. The pattern index comes last and settles ties, so
  // the result does not depend on the sort being stable.
  if (a.m_ui32Code != b.m_ui32Code) return a.m_ui32Code > b.m_ui32Code ? -1 : 1;
  if (a.m_ui32Kind != b.m_ui32Kind) return a.m_ui32Kind < b.m_ui32Kind ? -1 : 1;
  if (a.m_ui32VaryClassCode != b.m_ui32VaryClassCode) {
    return a.m_ui32VaryClassCode < b.m_ui32VaryClassCode ? -1 : 1;
  }
  if ((a.m_i32Distance == 0) != (b.m_i32Distance == 0)) return a.m_i32Distance == 0 ? -1 : 1;
  if (a.m_ui32PatternIndex != b.m_ui32PatternIndex) {
    return a.m_ui32PatternIndex < b.m_ui32PatternIndex ? -1 : 1;
  }
  return 0;
}

namespace {

std::int32_t CompareMatchEntries(void* a, void* b) {
  return CompareNumberRangeMatches(*static_cast<const NumberRangeMatch*>(a),
                                   *static_cast<const NumberRangeMatch*>(b));
}

// The key of pattern `index` (from 0); -1 past the tag list.
std::int32_t PatternKey(const std::uint8_t* tags, std::uint32_t tagCount, std::uint32_t index) {
  if (tags == nullptr || index >= tagCount) return -1;
  const std::uint8_t* tag = tags + 4 * static_cast<std::uint64_t>(index);
  // The last two bytes of the four are read high byte first, less one: 0x01 0x02 gives 258 - 1 =
  // 257. A value of 0 gives -1, the same as an index past the list.
  return ((tag[2] << 8) | tag[3]) - 1;
}

}  // namespace

void MatchHouseNumberList(std::int32_t key, const std::uint8_t* tags, std::uint32_t tagCount,
                          ByteString& number, const ByteString& list, bool noteHyphens,
                          std::uint32_t* status, NumberRangeMatchList* result) {
  // m_i32Count and the group ends are not cleared here but in Reset, at the first match. After the
  // call they have meaning only if m_bInitialised is set.
  result->m_aEntries.Clear();
  result->m_bInitialised = 0;
  *status = 0;
  if (list.GetLength() == 0 || tags == nullptr || tagCount == 0) return;

  // Has to run before parsing because the digit comparison counts leading zeros. It takes the
  // caller's own number, which is why that parameter is not const.
  const bool zerosAdjusted = AlignLeadingZeros(number, list);
  ParsedHouseNumber parsedNumber;
  ParsedHouseNumber* parsed = &parsedNumber;
  {
    // Upper case is made on a copy, so the caller's text keeps its case.
    ByteString upper(number);
    upper.ToUpper();
    ParsedHouseNumber::Parse(parsed, upper, noteHyphens);
  }
  *status = parsed->m_eStatus;
  if (parsed->m_eStatus != 0) return;

  const char* text = list.GetBuffer();
  const char* textEnd = text + list.GetLength();
  bool keyed = false;
  // If at least one tag carries the key, only the patterns with that key are compared; if none
  // does, the whole list is.
  for (std::uint32_t i = 0; i < tagCount && !keyed; ++i) keyed = PatternKey(tags, tagCount, i) == key;

  static_assert(2 * kMaxRewrittenPattern + 1 <= 4001);
  char rewritten[2 * kMaxRewrittenPattern + 1];
  std::int32_t level = 0;
  bool started = false;
  std::uint32_t index = 0;
  // `index` also advances over skipped patterns, which keeps it in step with the tags. The test is
  // <= so that an empty pattern after a final '|' still gets its turn; the break below ends the
  // loop.
  for (const char* start = text; start <= textEnd; ++index) {
    const char* end = static_cast<const char*>(
        std::memchr(start, '|', static_cast<std::size_t>(textEnd - start)));
    if (end == nullptr) end = textEnd;
    const bool mine = !keyed || PatternKey(tags, tagCount, index) == key;
    started = started || mine;
    if (started && mine) {
      const char* from = start;
      const char* to = end;
      bool usable = true;
      if (from < to && *from == '-') {
        // A pattern that cannot be rewritten is skipped and leaves the level unchanged. The buffer
        // is reused by the next pattern, so `from` and `to` hold for this round only.
        usable = RewriteLeadingHyphens(from, to, rewritten, sizeof rewritten);
        from = rewritten;
        to = rewritten + std::strlen(rewritten);
      }
      if (usable) {
        NumberRangePattern p;
        // Starts from the level reached so far, so the result depends on the order of the list:
        // after a class 4 match, a later kind 4 pattern gives no match.
        NumberRangePattern::Parse(&p, from, to, level);
        std::int32_t distance = 0;
        std::uint8_t letterFollows = 0;
        const std::int32_t code = MatchNumber(&p, parsed, &distance, &letterFollows);
        if (code != 0) {
          if (result->m_bInitialised == 0) result->Reset();
          result->AppendEntry();
          // Positions are reported from 1. The detail words are copied into the entry here, before
          // the next MatchNumber call clears them.
          result->Insert(ClassOfMatchCode(code), static_cast<std::uint32_t>(code),
                         p.GetVaryClassCode(), p.m_eKind, index + 1, distance,
                         parsed->m_aui32MatchDetail, letterFollows != 0, zerosAdjusted);
        }
        level = p.m_i32Level;
      }
    }
    if (end == textEnd) break;
    start = end + 1;
  }
  if (result->m_bInitialised != 0 && result->m_i32Count > 1) {
    ZBRL::QuickSort(result->m_aEntries.Items(), static_cast<std::uint64_t>(result->m_i32Count),
                    sizeof(NumberRangeMatch), CompareMatchEntries);
  }
}

}  // namespace QV
