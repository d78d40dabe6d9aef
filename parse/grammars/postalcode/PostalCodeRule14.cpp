// A code of three letters and four digits ("VLT1234").
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "parse/grammars/postalcode/PatternCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule14(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizePatternCode(segment, passValue, {"LLLDDDD", 0, 1, 1});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 14) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule14,
    &BuildCountrySplitCode};

}  // namespace QV
