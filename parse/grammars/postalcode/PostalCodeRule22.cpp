// A code of four letters, a digit and two letters ("STHL 1ZZ"); no letter
// but the look-alikes stands for the digit.
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "parse/grammars/postalcode/PatternCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule22(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizePatternCode(segment, passValue, {"LLLLDLL", 0, 0, 1});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 22) = {
    5, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule22,
    &BuildCountrySplitCode};

}  // namespace QV
