// A code of two letters and two digits ("HM12"); no letter stands for a
// digit nor a digit for a letter beyond the look-alikes.
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "parse/grammars/postalcode/PatternCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule12(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizePatternCode(segment, passValue, {"LLDD", 0, 0, 0});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 12) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule12,
    &BuildCountrySplitCode};

}  // namespace QV
