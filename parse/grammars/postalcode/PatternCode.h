// PatternCode: the postal-code rules that read a code of a fixed sequence
// of letters and digits ("1234 AB", "SW1A 1AA" aside: those have a table of
// their own), and the build forms they use besides the country split.
//
//     return RecognizePatternCode(segment, passValue, {"DDDDLL", 6, 1, 1});
//
// Pure functions over the caller's segment and value; safe from every
// thread.
#ifndef QV_PARSE_GRAMMARS_POSTALCODE_PATTERNCODE_H
#define QV_PARSE_GRAMMARS_POSTALCODE_PATTERNCODE_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"

namespace QV {

struct CodePattern {
  const char* kinds;             // one of "D" (digit) or "L" (letter) per position
  std::uint64_t maximum;         // 0: the context's own (length + 1)
  std::uint64_t letterAllowance; // letters other than "O"/"I" standing for digits
  std::uint64_t digitAllowance;  // digits other than "0"/"1" standing for letters
};

// Scans a copy of the segment against the pattern; on a match scores the
// segment and adds the postal-code hint. `checkFirstDigit`: a match with
// exactly two tolerated kind differences is refused when its first
// character is a digit (the Argentine province letter).
bool RecognizePatternCode(TextSegment& segment, std::uint32_t passValue, CodePattern pattern,
                          bool checkFirstDigit = false);

// Country split, the own-country test made only when the match text is
// longer than `length` characters.
bool BuildCountrySplitWhenLonger(TextSegment& segment, ParseToken& value, std::uint64_t length);
// The code text of the whole range, no country split; level flags 1.
bool BuildCodeWithoutSplit(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_POSTALCODE_PATTERNCODE_H
