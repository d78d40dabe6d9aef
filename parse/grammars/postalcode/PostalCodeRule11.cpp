// A code of a province letter, four digits and three letters
// ("C1425ABC").
#include "parse/grammars/postalcode/PatternCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule11(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizePatternCode(segment, passValue, {"LDDDDLLL", 0, 1, 1}, true);
}

bool BuildPostalCodeRule11(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  return BuildCountrySplitWhenLonger(segment, value, 8);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 11) = {
    3, GrammarRule::kNoLimit, 1, 5, RULE_KIND_ANY, 1, &RecognizePostalCodeRule11,
    &BuildPostalCodeRule11};

}  // namespace QV
