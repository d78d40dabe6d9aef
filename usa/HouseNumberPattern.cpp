// House-number range patterns: parsing a pattern and an input number, the
// fraction reader, leading-zero alignment and the leading-hyphen rewrite.
#include "usa/HouseNumberPattern.h"

#include <cstdlib>
#include <cstring>

namespace QV {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the digits [start, end), saturating at 10^9.
std::uint64_t DigitValue(const char* start, const char* end) {
  std::uint64_t v = 0;
  for (const char* p = start; p < end && IsDigit(*p); ++p) {
    v = v * 10 + static_cast<std::uint64_t>(*p - '0');
    // Clamping after each digit keeps the next step far below 64-bit overflow however long the run
    // is, and lets Thousandths multiply the result by 1000 without wrapping.
    if (v > 1000000000u) v = 1000000000u;
  }
  return v;
}

const char* SkipDigits(const char* p, const char* end) {
  while (p < end && IsDigit(*p)) ++p;
  return p;
}

// Thousandths of m / k; k = 0 halves m's thousands.
std::uint32_t Thousandths(std::uint64_t m, std::uint64_t k) {
  // A zero K must not reach the division. Other quotients are truncated, so 2/3 gives 666.
  const std::uint64_t v = k == 0 ? m * 500 : m * 1000 / k;
  // A saturated numerator over 1 would be 10^12, beyond the 32-bit fraction fields, so the result
  // is capped instead of wrapping.
  return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(v);
}

// The common prefix (forward) or suffix (backward) of two texts, cut back to
// the last change of character class unless the class changes exactly where
// the texts differ. `a` and `b` walk from their first byte in `step`
// direction over at most na and nb bytes.
struct Affix {
  std::uint32_t length;
  bool identical;     // both texts used up together
  std::uint32_t cls;  // class of b's first differing byte (0: none)
};

// Walks both texts in step while their bytes are equal and remembers in `boundary` the last index
// where the character class changed. With "N100" and "N198" the walk stops at index 2, between two
// digits, so the length falls back to 1 (just "N"). With "12A" and "12B" the texts differ where
// the class changes, so the length stays 2. This keeps a number from being split in the middle of
// its digits.
Affix CommonAffix(const char* a, std::uint32_t na, const char* b, std::uint32_t nb, int step) {
  std::uint32_t i = 0;
  std::uint32_t boundary = 0;
  while (i < na && i < nb && a[step * static_cast<int>(i)] == b[step * static_cast<int>(i)]) {
    if (i > 0 && ClassOfChar(a[step * static_cast<int>(i)]) !=
                     ClassOfChar(a[step * static_cast<int>(i - 1)])) {
      boundary = i;
    }
    ++i;
  }
  // Two empty texts also land here and count as identical.
  if (i == na && i == nb) return Affix{i, true, 0};
  // When one text is a prefix of the other, the cut goes back to the last class change: "12"
  // against "123" shares nothing, so the whole numbers stay in the varying part.
  if (i == nb || i == na) return Affix{boundary, false, 0};  // one side used up
  const std::uint32_t differing = ClassOfChar(b[step * static_cast<int>(i)]);
  if (i == 0) return Affix{0, false, differing};
  // Only b's differing byte is compared with the last common byte. The same class means that a run
  // continues across the difference, so it is left whole.
  if (differing == ClassOfChar(a[step * static_cast<int>(i - 1)])) {
    return Affix{boundary, false, 0};
  }
  return Affix{i, false, differing};
}

// Fills prefix, suffix and varying parts of LOW [low, lowEnd) and HIGH
// [high, highEnd); false when the two sides are identical.
bool SplitAffixes(NumberRangePattern* p, const char* low, const char* lowEnd, const char* high,
                  const char* highEnd) {
  const std::uint32_t nl = static_cast<std::uint32_t>(lowEnd - low);
  const std::uint32_t nh = static_cast<std::uint32_t>(highEnd - high);
  const Affix prefix = CommonAffix(low, nl, high, nh, 1);
  // Returns before any field is set, so for equal sides the varying pointers stay null and the
  // lengths stay 0.
  if (prefix.identical) return false;
  std::uint32_t suffix = 0;
  // With an empty LOW, `lowEnd - 1` would point before the text, so the suffix stays 0.
  if (nl > 0) {
    // The suffix never reaches into the prefix.
    suffix = CommonAffix(lowEnd - 1, nl - prefix.length, highEnd - 1, nh - prefix.length, -1)
                 .length;
  }
  p->m_ui16PrefixLength = static_cast<std::uint16_t>(prefix.length);
  p->m_ui16SuffixLength = static_cast<std::uint16_t>(suffix);
  // For "N100A~N198A" the prefix is "N" and the suffix "A", which leaves "100" and "198" as the
  // varying parts. All four pointers refer to the caller's text.
  p->m_pchLowVaryStart = low + prefix.length;
  p->m_pchLowVaryEnd = lowEnd - suffix;
  p->m_pchHighVaryStart = high + prefix.length;
  p->m_pchHighVaryEnd = highEnd - suffix;
  p->m_ui16LowVaryLength = static_cast<std::uint16_t>(nl - prefix.length - suffix);
  p->m_ui16HighVaryLength = static_cast<std::uint16_t>(nh - prefix.length - suffix);
  // The class is taken from HIGH's first varying byte. An empty HIGH, as ParseDashRange gets from
  // "12-", has no such byte and counts as numeric.
  p->m_eVaryClass = p->m_pchHighVaryStart < p->m_pchHighVaryEnd
                        ? ClassOfChar(*p->m_pchHighVaryStart)
                        : (prefix.cls != 0 ? prefix.cls : 1);
  return true;
}

void ClearPattern(NumberRangePattern* p, const char* start, const char* end, std::int32_t level) {
  // Zeroing gives kind 0 and null pointers, so the early returns of both parsers leave a complete
  // record that means "exactly this text".
  std::memset(static_cast<void*>(p), 0, sizeof *p);
  p->m_bHyphenTolerant = 1;
  p->m_i32Level = level;
  p->m_pchPattern = start;
  p->m_pchEnd = end;
  // Until an operator is found, the whole text is LOW.
  p->m_pchOperator = end;
}

}  // namespace

// Finds the first operator, derives the kind from it and lets SplitAffixes fill the varying parts.
// The integer-part and fraction fields are left zero here.
void NumberRangePattern::Parse(NumberRangePattern* p, const char* start, const char* end,
                               std::int32_t level) {
  ClearPattern(p, start, end, level);
  if (start == nullptr || end == nullptr || end <= start) {
    if (start != nullptr && end == start) p->m_pchOperator = start;
    return;
  }
  const char* op = start;
  while (op < end && *op != '=' && *op != '~' && *op != '+') ++op;
  p->m_pchOperator = op;
  if (op == end) return;  // kind 0
  // With nothing after the operator only "+" has a meaning, the open pattern. "100~" stays kind 0,
  // though its operator position is set.
  if (op + 1 == end) {
    if (*op == '+') p->m_eKind = 4;
    return;
  }
  // HIGH runs to the end of the text, so any later operator byte belongs to it.
  p->m_eKind = *op == '=' ? 2 : *op == '~' ? 1 : 3;
  p->m_pchHigh = op + 1;
  if (!SplitAffixes(p, start, op, op + 1, end)) p->m_eKind = 5;
}

void NumberRangePattern::ParseByteString(NumberRangePattern* p, const ByteString& text,
                                         std::uint32_t* size, char* buffer,
                                         std::int32_t level) {
  // Without a buffer the record becomes an empty pattern of kind 0, and `size` is not touched.
  if (buffer == nullptr) {
    Parse(p, nullptr, nullptr, level);
    return;
  }
  text.CopyToBuffer(buffer, size);
  // The size handed back counts the terminator, hence the minus 1. The record points into
  // `buffer`, which must therefore outlive it.
  Parse(p, buffer, buffer + (*size > 0 ? *size - 1 : 0), level);
}

void NumberRangePattern::ParseDashRange(NumberRangePattern* p, const char* start,
                                        const char* end, std::int32_t level) {
  ClearPattern(p, start, end, level);
  if (start == nullptr || end == nullptr || end <= start) return;
  if (end - start == 1 && *start == '-') {
    p->m_eKind = 4;
    p->m_pchOperator = start;
    return;
  }
  // The '-' closest to the middle, so that "12-34-12-40" splits between
  // its two hyphenated numbers.
  const char* best = nullptr;
  // Compares the number of bytes on each side of every hyphen. In "12-34-12-40" the hyphens at 2,
  // 5 and 8 give differences of 6, 0 and 6, so the one at 5 wins. The strict comparison keeps the
  // left one on a tie, as in "1-2-3".
  for (const char* q = start; q < end; ++q) {
    if (*q == '-' && (best == nullptr || std::abs((q - start) - (end - 1 - q)) <
                                             std::abs((best - start) - (end - 1 - best)))) {
      best = q;
    }
  }
  if (best == nullptr) return;  // kind 0
  p->m_pchOperator = best;
  p->m_pchHigh = best + 1;
  if (!SplitAffixes(p, start, best, best + 1, end)) {
    p->m_eKind = 5;
    return;
  }
  // LOW is empty when the text begins with the chosen hyphen, and `best[-1]` would then lie
  // outside the text.
  const char lowLast = best > start ? best[-1] : '\0';
  const char highLast = end[-1];
  // A side that does not end in a digit has no parity, so "12A-14A" covers all numbers.
  if (!IsDigit(lowLast) || !IsDigit(highLast)) {
    p->m_eKind = 3;
    return;
  }
  const bool lowOdd = (lowLast - '0') % 2 == 1;
  const bool highOdd = (highLast - '0') % 2 == 1;
  // The last digit decides the parity: "101-199" gives 1, "100-198" gives 2 and "100-199" gives 3.
  p->m_eKind = lowOdd && highOdd ? 1 : (!lowOdd && !highOdd ? 2 : 3);
}

void ParseNumberWithFraction(const char* start, const char* end, const char** intStart,
                             const char** intEnd, bool* hasFraction, std::uint32_t* fraction,
                             std::uint32_t* error) {
  *intStart = start;
  *intEnd = start;
  *hasFraction = false;
  *fraction = 0;
  // The outputs already describe an empty integer part without a fraction. `*error` is written
  // only on failure, so the caller must clear it first.
  if (start == nullptr || end <= start) return;
  const char* digitsEnd = SkipDigits(start, end);
  const char* blank = static_cast<const char*>(std::memchr(start, ' ', end - start));
  // A blank followed by a digit takes precedence, and everything before the blank is the integer
  // part. A second number without "/" counts as whole units: "12 5" gives a fraction of 5000.
  if (blank != nullptr && blank + 1 < end && IsDigit(blank[1])) {
    // N M/K
    *intEnd = blank;
    const char* mEnd = SkipDigits(blank + 1, end);
    const std::uint64_t m = DigitValue(blank + 1, mEnd);
    *hasFraction = true;
    if (mEnd < end && *mEnd == '/') {
      if (mEnd + 1 >= end || !IsDigit(mEnd[1])) {
        *error = 3;
        return;
      }
      *fraction = Thousandths(m, DigitValue(mEnd + 1, SkipDigits(mEnd + 1, end)));
    } else {
      *fraction = Thousandths(m, 1);
    }
    return;
  }
  // `*intEnd` still equals `*intStart` here, which is how "3/4" reports its empty integer part.
  if (digitsEnd < end && *digitsEnd == '/') {
    // N/K: no integer part
    if (digitsEnd + 1 >= end || !IsDigit(digitsEnd[1])) {
      *error = 3;
      return;
    }
    *hasFraction = true;
    *fraction = Thousandths(DigitValue(start, digitsEnd),
                            DigitValue(digitsEnd + 1, SkipDigits(digitsEnd + 1, end)));
    return;
  }
  *intEnd = digitsEnd;
}

// ---------------------------------------------------------------------------
// ParsedHouseNumber
// ---------------------------------------------------------------------------

void ParsedHouseNumber::Parse(ParsedHouseNumber* n, const ByteString& text, bool noteHyphens) {
  // The runs and m_pchSecondNumber will point into this record's own text, so a byte copy of the
  // record would still refer to the original. Every early return below leaves the shape flags at
  // 0.
  std::memset(static_cast<void*>(n), 0, sizeof *n);
  std::uint32_t size = kCopySize;
  text.CopyToBuffer(n->m_achText, &size);
  n->m_ui32Length = size > 0 ? size - 1 : 0;
  n->m_achText[n->m_ui32Length] = '\0';

  char* const end = n->m_achText + n->m_ui32Length;
  std::uint32_t sections = 0;
  bool inDigits = false;
  bool inOther = false;
  const char* runStart = nullptr;
  // Stores one run and returns false once the table is full, so that the caller stops parsing at
  // the 23rd run.
  auto record = [n](const char* s, const char* e) {
    if (n->m_ulRunCount >= kMaxRuns) {
      n->m_eStatus = 2;  // more runs than the table holds: not a house number
      return false;
    }
    n->m_aRuns[n->m_ulRunCount++] = DigitRun{s, e, static_cast<std::uint16_t>(e - s)};
    return true;
  };
  // The loop includes the terminator, because a digit run that reaches the end of the text is
  // closed only by the byte after it.
  for (char* p = n->m_achText; p <= end; ++p) {
    const char c = *p;
    if (c == '-' && noteHyphens) n->m_bHasHyphen = 1;
    if (IsDigit(c)) {
      if (!inDigits) runStart = p;
      inDigits = true;
      inOther = false;
      continue;
    }
    if (inDigits) {
      // The digits before the blank form a complete run. What follows is either the M/K of a
      // fraction, which is not stored as a run, or a second number.
      if (c == ' ' && p + 1 < end && IsDigit(p[1])) {
        if (!record(runStart, p)) return;
        const char* q = SkipDigits(p + 1, end);
        if (q < end && *q == '/') {
          // N M/K
          if (q + 1 >= end || !IsDigit(q[1])) {
            n->m_eStatus = 3;
            return;
          }
          const char* kEnd = SkipDigits(q + 1, end);
          n->m_ui32Fraction = Thousandths(DigitValue(p + 1, q), DigitValue(q + 1, kEnd));
          n->m_bHasFraction = 1;
          inDigits = false;
          // The loop's increment then lands on the first byte after K.
          p = const_cast<char*>(kEnd) - 1;
          continue;
        }
        if (n->m_pchSecondNumber != nullptr) {
          n->m_eStatus = 2;  // a third number
          return;
        }
        // `inDigits` stays true, so the byte after the second number closes and records it. "12
        // 14" gives two runs, and a further " 16" ends with status 2.
        n->m_pchSecondNumber = p + 1;
        runStart = p + 1;
        p = const_cast<char*>(q) - 1;
        continue;
      }
      if (c == '/') {
        // N/K: an empty run at the run's start
        if (p + 1 >= end || !IsDigit(p[1])) {
          n->m_eStatus = 1;
          return;
        }
        // The empty run keeps "3/4" counted as one number, so it still qualifies as a single
        // number below.
        if (!record(runStart, runStart)) return;
        const char* kEnd = SkipDigits(p + 1, end);
        n->m_ui32Fraction = Thousandths(DigitValue(runStart, p), DigitValue(p + 1, kEnd));
        n->m_bHasFraction = 1;
        inDigits = false;
        p = const_cast<char*>(kEnd) - 1;
        continue;
      }
      if (!record(runStart, p)) return;
      inDigits = false;
    }
    if (c == '\0' && p == end) break;
    // Counts unbroken stretches of other bytes, not the bytes themselves. The blank before a
    // fraction or a second number is skipped above and does not count.
    if (!inOther) ++sections;
    inOther = true;
  }
  const bool oneRun = n->m_ulRunCount == 1;
  const bool endsInSection = n->m_ui32Length > 0 && !IsDigit(end[-1]) && inOther;
  // "12A" has one run at the text's start and one closing stretch, so it sets this flag. "12 1/2"
  // has one run and no stretch, so it is only a single number.
  n->m_bDigitsThenLetters = oneRun && sections == 1 && endsInSection &&
                            n->m_aRuns[0].m_pchStart == n->m_achText;
  n->m_bSingleNumber = n->m_bDigitsThenLetters || (oneRun && sections == 0);
  n->m_bLettersThenDigits = oneRun && sections == 1 && n->m_aRuns[0].m_pchEnd == end &&
                            n->m_aRuns[0].m_ui16Length > 0;
}

bool ParsedHouseNumber::FindRunAt(const char* position, const char** end,
                                  std::uint16_t* length, bool* odd) const {
  for (std::uint64_t i = 0; i < m_ulRunCount; ++i) {
    const DigitRun& r = m_aRuns[i];
    // Empty runs stand for N/K forms. They are passed over because they have no last digit from
    // which to read the parity.
    if (r.m_pchStart == position && r.m_ui16Length > 0) {
      *end = r.m_pchEnd;
      *length = r.m_ui16Length;
      *odd = (r.m_pchEnd[-1] - '0') % 2 == 1;
      return true;
    }
  }
  return false;
}

bool ParsedHouseNumber::FindHyphenatedRun(const char* position, const char** end,
                                          std::uint16_t* length, bool* odd,
                                          const char** hyphen) const {
  // The position is checked against this record's text first, so a pointer from elsewhere or at
  // the end gives false.
  if (!HasHyphen() || position < m_achText || position >= TextEnd()) return false;
  const char* first = SkipDigits(position, TextEnd());
  if (first == position || first >= TextEnd() || *first != '-') return false;
  // The length reported below leaves out the hyphen, so "12-34" counts 4 digits, and the parity
  // comes from the second group.
  const char* second = SkipDigits(first + 1, TextEnd());
  if (second == first + 1) return false;
  // "12-34A" is accepted with the end set before the "A", while "12-34AB" and "12-34A5" are
  // refused.
  const bool letter = second < TextEnd() && ((*second >= 'A' && *second <= 'Z') ||
                                              (*second >= 'a' && *second <= 'z'));
  if (letter && second + 1 != TextEnd()) {
    return false;  // a letter after the digits must end the text
  }
  *end = second;
  *length = static_cast<std::uint16_t>((first - position) + (second - first - 1));
  *odd = (second[-1] - '0') % 2 == 1;
  *hyphen = first;
  return true;
}

bool ParsedHouseNumber::FindRunContaining(const char* position, const char** end,
                                          std::uint16_t* length, bool* odd,
                                          const char** start) const {
  // Scans the text itself instead of the run table, so a position in the middle of a run works,
  // which FindRunAt would refuse.
  if (position <= m_achText || position >= TextEnd() || !IsDigit(*position)) return false;
  const char* e = SkipDigits(position, TextEnd());
  *end = e;
  *length = static_cast<std::uint16_t>(e - position);
  *odd = (e[-1] - '0') % 2 == 1;
  *start = position;
  return true;
}

// ---------------------------------------------------------------------------
// Leading zeros and leading hyphens
// ---------------------------------------------------------------------------

bool AlignLeadingZeros(ByteString& number, const ByteString& list) {
  const std::uint32_t n = number.GetLength();
  const std::uint32_t ln = list.GetLength();
  const char* text = number.GetBuffer();
  const char* patterns = list.GetBuffer();
  std::uint32_t zerosAt = ln;  // where the patterns' zeros start
  if (ln > 0 && patterns[0] == '0') {
    zerosAt = 0;
  } else {
    // Only the first pattern that begins with a zero sets the zero count for the whole list. The
    // bound keeps `i + 1` inside the list.
    for (std::uint32_t i = 1; i + 1 < ln; ++i) {
      if (patterns[i] == '|' && patterns[i + 1] == '0') {
        zerosAt = i + 1;
        break;
      }
    }
  }
  const bool numberZero = n > 0 && text[0] == '0';
  if (zerosAt == ln && !numberZero) return false;
  std::uint32_t z = 0;
  while (zerosAt + z < ln && patterns[zerosAt + z] == '0') ++z;
  std::uint32_t i = 0;
  while (i < n && text[i] == '0') ++i;
  // A number without leading zeros is not padded, whatever the patterns look like.
  if (i == 0) return false;
  // Number "05" with the list "005~009" has i = 1 and z = 2, so one zero is added and it becomes
  // "005". With "005~009|05" a pattern already begins with "05", and the number stays as it is.
  if (i < z) {
    // Padded only when no pattern begins with the number's first i + 1 bytes.
    const std::uint32_t head = i + 1 <= n ? i + 1 : n;
    for (std::uint32_t at = 0; at < ln; ++at) {
      if ((at == 0 || patterns[at - 1] == '|') && ln - at >= head &&
          std::memcmp(patterns + at, text, head) == 0) {
        return false;
      }
    }
    ByteString padded(number.GetAllocator());
    for (std::uint32_t k = i; k < z; ++k) padded.AppendChar('0');
    padded.Append(number);
    number.Assign(padded);
    return true;
  }
  // Surplus zeros are cut from the left: "0012" against "012~020" keeps its right 3 bytes, "012".
  // The length test leaves a lone "0" alone.
  if (i > z && n >= 2) {
    number.KeepRight(static_cast<std::int32_t>(n - (i - z)));
    return true;
  }
  return false;
}

bool RewriteLeadingHyphens(const char* text, const char* end, char* buffer, std::uint32_t size) {
  if (text == nullptr || end < text || buffer == nullptr) return false;
  const std::uint64_t n = static_cast<std::uint64_t>(end - text);
  // Each input byte yields at most two output bytes, and one more is needed for the terminator, so
  // this check covers every write below.
  if (n > kMaxRewrittenPattern || size < 2 * n + 1) return false;
  std::uint32_t out = 0;
  bool partStart = true;
  for (const char* p = text; p < end; ++p) {
    const char c = *p;
    if (partStart && c == '-') {
      // A hyphen that is the whole part is replaced by "0", so "-~5" reads "0~5". Otherwise the
      // hyphen is kept after the zero.
      const bool alone = p + 1 == end || p[1] == '=' || p[1] == '~' || p[1] == '+';
      buffer[out++] = '0';
      if (!alone) buffer[out++] = '-';
    } else {
      buffer[out++] = c;
    }
    // Only an operator starts a new part, so in "--5" just the first hyphen gets a zero, giving
    // "0--5".
    partStart = c == '=' || c == '~' || c == '+';
  }
  buffer[out] = '\0';
  return true;
}

}  // namespace QV
