/*
 * Reads codes whose positions are each fixed as letter or digit. The recognizer turns the kinds
 * string into the context's pattern and allowances, scans a copy of the segment and has ScoreRange
 * settle the result. The build functions work from the segment alone and differ in whether a
 * leading country code is split off.
 */
#include "parse/grammars/postalcode/PatternCode.h"

#include <cstring>

#include "parse/ElementHints.h"
#include "parse/ParseValue.h"
#include "parse/grammars/CountryCodePrefixes.h"
#include "parse/grammars/CountryParseContext.h"
#include "text/CharClass.h"

namespace QV {

bool RecognizePatternCode(TextSegment& segment, std::uint32_t passValue, CodePattern shape,
                          bool checkFirstDigit) {
  const std::int32_t pass = static_cast<std::int32_t>(passValue);
  const std::uint64_t length = std::strlen(shape.kinds);
  CountryParseContext context(length, pass);
  for (std::uint64_t i = 0; i < length && i < kPatternSlots; ++i) {
    // Any character other than 'D' makes a letter position.
    context.pattern[i] = shape.kinds[i] == 'D' ? kPatternDigit : kPatternLetter;
  }
  if (shape.maximum != 0) context.maximumLength = shape.maximum;
  context.letterAllowance = shape.letterAllowance;
  context.digitAllowance = shape.digitAllowance;
  const TextSegment copy(segment);
  context.ScanPattern(copy);
  // Needs the counters ScanPattern filled. The sum must be exactly 2: a match with one difference
  // goes on to scoring even if it opens with a digit.
  if (checkFirstDigit && context.matched &&
      context.lettersForDigits + context.digitsForLetters == 2) {
    const UniString& first = segment.GetFirstToken().matchText;
    if (!first.IsEmpty() && (CharClassOf(first.CodePointAt(0)) & CC_DIGIT) != 0) return false;
  }
  return context.ScoreRange(pass, segment);
}

bool BuildCountrySplitWhenLonger(TextSegment& segment, ParseToken& token, std::uint64_t length) {
  auto& value = static_cast<PostalCodeValue&>(token);
  TokenRange rest(segment);
  // The length is tested first, so a text no longer than the bare code keeps its opening letters
  // even if they equal the country code.
  if (segment.GetMatchText().GetCharLength() > length && IsOwnCountryCodeToken(rest)) {
    value.Text2() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  }
  value.Text3() = rest.GetText(C_PC);
  value.Level = 1;
  return true;
}

bool BuildCodeWithoutSplit(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  value.Text2() = UniString();
  value.Text3() = segment.GetText(C_PC);
  value.Level = 1;
  return true;
}

}  // namespace QV
