// House-number range patterns: the working records of the test whether an
// input house number fits the number patterns of a US reference record.
//
// Pattern language (one pattern; a list separates patterns by "|"):
//   LOW "~" HIGH   kind 1: the odd numbers from LOW to HIGH
//   LOW "=" HIGH   kind 2: the even numbers from LOW to HIGH
//   LOW "+" HIGH   kind 3: all numbers from LOW to HIGH
//   TEXT "+"       kind 4: any number (the "+" is the last byte)
//   TEXT           kind 0: exactly this number
//   LOW op LOW     kind 5: exactly this number
// LOW and HIGH are house-number texts ("100", "12A", "N100", "12 1/2",
// "1/2"); the operator is the first of "=", "~", "+" from the left. The
// part common to the start (prefix) and to the end (suffix) of LOW and HIGH
// is cut at a change between numeric bytes ('/', digits, blank) and others;
// what lies between is the varying part.
//
//     NumberRangePattern p;
//     NumberRangePattern::Parse(&p, text, text + n, 0);   // "100~198": kind 1
//     ParsedHouseNumber number;                          // 6 KB: not for
//     ParsedHouseNumber::Parse(&number, input, true);    // deep recursion
//
// Both records are filled afresh for each test and own nothing: a pattern
// record points into the caller's pattern text, a number record holds its
// own copy (at most 5,997 bytes; longer input is cut). Nothing here
// allocates; nothing reads outside the given bounds.
//
// Thread-safety: plain records of the calling thread.

#ifndef QV_USA_HOUSENUMBERPATTERN_H
#define QV_USA_HOUSENUMBERPATTERN_H

#include <cstdint>

#include "usa/ByteString.h"

namespace QV {

struct NumberRangePattern {
  std::uint32_t m_eKind;
  const char* m_pchPattern;
  const char* m_pchOperator;  // the operator; the end when there is none
  const char* m_pchHigh;      // first byte after the operator
  const char* m_pchEnd;
  const char* m_pchLowVaryStart;
  const char* m_pchLowVaryEnd;
  const char* m_pchHighVaryStart;
  const char* m_pchHighVaryEnd;
  const char* m_pchLowIntStart;
  const char* m_pchLowIntEnd;
  const char* m_pchHighIntStart;
  const char* m_pchHighIntEnd;
  std::uint32_t m_ui32LowFraction;   // thousandths
  std::uint32_t m_ui32HighFraction;  // thousandths
  std::uint8_t m_bLowHasFraction;
  std::uint8_t m_bHighHasFraction;
  std::uint16_t m_ui16PrefixLength;
  std::uint16_t m_ui16SuffixLength;
  std::uint16_t m_ui16LowVaryLength;
  std::uint16_t m_ui16HighVaryLength;
  std::uint32_t m_eVaryClass;  // 1 numeric, 2 other
  std::uint8_t m_bWholeNumber;
  std::uint32_t m_ui32FractionError;  // 3: a malformed fraction
  std::uint8_t m_bHyphenTolerant;     // always 1 after parsing
  std::int32_t m_i32Level;            // best match class so far (0-4)

  // Fills the record from [start, end) and sets the level.
  static void Parse(NumberRangePattern* pattern, const char* start, const char* end,
                    std::int32_t level);
  // Copies the pattern into `buffer` (*size bytes, in and out; see
  // ByteString::CopyToBuffer) and parses the copy.
  static void ParseByteString(NumberRangePattern* pattern, const ByteString& text,
                              std::uint32_t* size, char* buffer, std::int32_t level);
  // The form LOW "-" HIGH: the '-' found by walking in from both ends; kind
  // from the parity of both sides' last digits (1 odd, 2 even, 3 mixed),
  // 4 for "-" alone, 5 for equal sides.
  static void ParseDashRange(NumberRangePattern* pattern, const char* start, const char* end,
                             std::int32_t level);

  // 2 for the numeric class, 3 for the other, 1 when unset.
  std::uint32_t GetVaryClassCode() const {
    return m_eVaryClass == 1 ? 2 : m_eVaryClass == 2 ? 3 : 1;
  }
  std::int32_t GetLevel() const { return m_i32Level; }
  bool IsOpenEnded() const { return m_eKind == 4; }
  bool IsRange() const { return m_eKind != 0 && m_eKind != 5; }
};

struct DigitRun {
  const char* m_pchStart;
  const char* m_pchEnd;
  std::uint16_t m_ui16Length;
};

struct ParsedHouseNumber {
  static constexpr std::uint32_t kTextBytes = 6000;
  static constexpr std::uint32_t kCopySize = 5998;
  static constexpr std::uint32_t kMaxRuns = 22;

  char m_achText[kTextBytes];
  std::uint32_t m_ui32Length;
  DigitRun m_aRuns[kMaxRuns];
  std::uint64_t m_ulRunCount;
  std::uint32_t m_ui32Fraction;  // thousandths
  std::uint8_t m_bHasFraction;
  // 0 parsed; 1 a "/" after digits without a digit after it; 2 a third
  // number (or more digit runs than the table holds); 3 the "/" of an
  // "N M/K" form without a digit after it.
  std::uint32_t m_eStatus;
  const char* m_pchSecondNumber;
  std::uint8_t m_bDigitsThenLetters;
  std::uint8_t m_bSingleNumber;
  std::uint8_t m_bHasHyphen;
  // Set by a comparison: 0 none, 1 a hyphen of the pattern skipped, 2 one of
  // the number skipped, 3 the number's digit run compared alone.
  std::uint32_t m_eHyphenMode;
  std::uint32_t m_aui32MatchDetail[4];
  std::uint8_t m_bLettersThenDigits;

  // Fills the record from the number; '-' sets m_bHasHyphen only when
  // `noteHyphens`.
  static void Parse(ParsedHouseNumber* number, const ByteString& text, bool noteHyphens);
  // The digit run that starts exactly at `position`; false when none.
  bool FindRunAt(const char* position, const char** end, std::uint16_t* length,
                 bool* odd) const;
  // Digits, one '-', digits from `position` (a letter right after them must
  // end the text); only for a number with m_bHasHyphen.
  bool FindHyphenatedRun(const char* position, const char** end, std::uint16_t* length,
                         bool* odd, const char** hyphen) const;
  // The run holding `position` (a digit other than the text's first byte);
  // the length counts from the position.
  bool FindRunContaining(const char* position, const char** end, std::uint16_t* length,
                         bool* odd, const char** start) const;
  bool HasHyphen() const { return m_bHasHyphen != 0; }
  const char* TextEnd() const { return m_achText + m_ui32Length; }
};

// Reads a number with an optional fraction from [start, end): "12 1/2" is
// 12 with 500, "3/4" an empty integer part with 750, "1/0" 500 (K = 0 halves
// the numerator's thousands). A "/" without a digit after it sets *error to
// 3. Reads only within the bounds.
void ParseNumberWithFraction(const char* start, const char* end, const char** intStart,
                             const char** intEnd, bool* hasFraction, std::uint32_t* fraction,
                             std::uint32_t* error);

// Brings the number's leading zeros in line with the patterns' before
// matching; true when the number was changed.
bool AlignLeadingZeros(ByteString& number, const ByteString& patternList);

// Writes a copy of the pattern [text, end) with a '0' before every '-' that
// begins a part ("-5~-9" reads "0-5~0-9"; a part that is '-' alone reads
// "0"). `buffer` holds `size` bytes; false, with nothing usable written,
// for a pattern over 2,000 bytes or a buffer below 2 x length + 1.
bool RewriteLeadingHyphens(const char* text, const char* end, char* buffer, std::uint32_t size);

inline constexpr std::uint32_t kMaxRewrittenPattern = 2000;

// 1 for '/', the digits and the blank; 2 for every other byte.
inline std::uint32_t ClassOfChar(char c) {
  return c == '/' || c == ' ' || (c >= '0' && c <= '9') ? 1 : 2;
}

}  // namespace QV

#endif  // QV_USA_HOUSENUMBERPATTERN_H
