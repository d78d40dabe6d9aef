// A code of a letter, four digits and a letter ("P1234A").
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "parse/grammars/postalcode/PatternCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule10(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizePatternCode(segment, passValue, {"LDDDDL", 0, 1, 1});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 10) = {
    3, GrammarRule::kNoLimit, 1, 5, RULE_KIND_ANY, 1, &RecognizePostalCodeRule10,
    &BuildCountrySplitCode};

}  // namespace QV
