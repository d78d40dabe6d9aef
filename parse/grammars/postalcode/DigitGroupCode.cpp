/*
 * Reads a code by its count of digits. The recognizer sets up a CountryParseContext, scans a copy
 * of the segment and leaves the verdict to ScoreRange. The build gets nothing from that scan, so
 * it repeats the own-country test on the segment itself.
 */
#include "parse/grammars/postalcode/DigitGroupCode.h"

#include "parse/ElementHints.h"
#include "parse/ParseValue.h"
#include "parse/grammars/CountryCodePrefixes.h"
#include "parse/grammars/CountryParseContext.h"

namespace QV {

bool RecognizeDigitGroups(TextSegment& segment, std::uint32_t passValue, DigitGroupShape shape) {
  const std::int32_t pass = static_cast<std::int32_t>(passValue);
  CountryParseContext context(shape.digits, pass);
  // The set is replaced, not added to, which is what shuts out the hyphen.
  if (shape.blankOnly) {
    context.allowedSeparators = UniString();
    context.allowedSeparators.AppendAscii(" ");
  }
  const TextSegment copy(segment);
  context.ScanDigits(copy);
  if (shape.weightFirst) segment.AddHint(0, 1);
  return context.ScoreRange(pass, segment);
}

bool BuildCountrySplitCode(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  TokenRange rest(segment);
  // A match drops the token from rest, so its text has to come from segment.
  if (IsOwnCountryCodeToken(rest)) {
    value.Text2() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  }
  value.Text3() = rest.GetText(C_PC);
  value.Level = 1;
  return true;
}

}  // namespace QV
