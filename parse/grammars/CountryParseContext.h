// CountryParseContext: the scan and score of one text segment as a postal
// code of the parse's country, built on the stack by a postal-code
// recognise function (or the candidate comparison), configured with the
// country's format, scanned once and scored once.
//
//     CountryParseContext context(5, pass);          // five characters
//     if (context.ScanDigits(segment)) context.ScoreRange(pass, segment);
//
//     CountryParseContext nl(6, pass);               // 1234 AB
//     for (int i = 1; i <= 4; ++i) nl.pattern[i - 1] = kPatternDigit;
//     nl.pattern[4] = nl.pattern[5] = kPatternLetter;
//     nl.ScanPattern(segment);
//
// A postal code is a run of tokens joined by separators. ScanDigits reads
// an all-digit code (a middle token of digit look-alikes "O", "I" is
// tolerated in pass 2); ScanPattern compares the tokens with a per-position
// pattern of digits and letters. The scans never change the segment; the
// counters and found flags stay readable afterwards. The pattern has 20
// slots and a scan counts at most 19 characters, whatever expected length a
// caller sets after construction: no slot past the pattern is ever read or
// written.
//
// Thread-safety: one context belongs to one call on one thread.
#ifndef QV_PARSE_GRAMMARS_COUNTRYPARSECONTEXT_H
#define QV_PARSE_GRAMMARS_COUNTRYPARSECONTEXT_H

#include <array>
#include <cstdint>

#include "parse/TextSegment.h"
#include "text/UniString.h"

namespace QV {

inline constexpr std::uint8_t kPatternDigit = 1;
inline constexpr std::uint8_t kPatternLetter = 2;
inline constexpr std::uint64_t kPatternSlots = 20;

struct CountryParseContext {
  // Expected length and the window around it (expected + 1 of 20 or more
  // gives 19, 19 and 18); pass 1 or 2.
  CountryParseContext(std::uint64_t expected, std::int32_t pass);

  bool ScanDigits(const TextSegment& segment);
  bool ScanPattern(const TextSegment& segment);
  // False unless the last scan matched; then scores the segment (1 to 100,
  // with the postal-code hint) and returns true.
  bool ScoreRange(std::int32_t pass, TextSegment& segment);

  std::uint64_t expectedLength;
  std::uint64_t maximumLength;
  std::uint64_t minimumLength;
  UniString allowedSeparators;
  UniString secondPassSeparators;
  UniString lettersLikeDigits;
  UniString digitsLikeLetters;
  std::uint64_t letterAllowance = 1;
  std::uint64_t digitAllowance = 1;
  std::array<std::uint8_t, kPatternSlots> pattern{};
  bool testCountryCode = true;
  bool testPostalPrefix = false;
  bool codeAnywhere = false;
  bool lengthFailed = false;
  std::uint64_t charactersCounted = 0;
  std::uint64_t separatorCount = 0;
  std::uint64_t badSeparatorCount = 0;
  std::uint64_t lettersForDigits = 0;
  std::uint64_t lettersNotLikeDigits = 0;
  std::uint64_t digitsForLetters = 0;
  std::uint64_t digitsNotLikeLetters = 0;
  bool countryCodeFound = false;
  bool postalPrefixFound = false;
  bool matched = false;
  std::int32_t pass;

 private:
  // Every separator character of the token is allowed; `examined` receives
  // how many were looked at.
  bool CheckSeparators(const TokenEntry& token, std::uint64_t& examined);
  // The length window of the pass (pass 1 exact unless `window`).
  bool LengthAccepted(bool window) const;
  // The bounds actually used: the expected length a caller set, kept
  // within the pattern's slots.
  std::uint64_t Expected() const;
  std::uint64_t Maximum() const;
  std::uint64_t Minimum() const;
};

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_COUNTRYPARSECONTEXT_H
