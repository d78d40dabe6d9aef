// A code of seven digits ("1234567", "1234-567").
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule5(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  // Uses the same options as the six-digit attempt of rule 4; only the digit count of 7 differs,
  // so a change to the shared scan affects both.
  return RecognizeDigitGroups(segment, passValue, {7, false, false});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 5) = {
    5, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizePostalCodeRule5, &BuildCountrySplitCode};

}  // namespace QV
