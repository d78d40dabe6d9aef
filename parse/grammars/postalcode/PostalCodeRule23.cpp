// A code of a letter and three digits ("H100").
#include "parse/grammars/postalcode/PatternCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule23(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  // The 0 leaves the context's own maximum length in force.
  return RecognizePatternCode(segment, passValue, {"LDDD", 0, 1, 1});
}

bool BuildPostalCodeRule23(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // "H100" has 4 characters, not more than 4, so its letter is not tested as a country code. Only
  // a longer text can have a code split off.
  return BuildCountrySplitWhenLonger(segment, value, 4);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 23) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule23,
    &BuildPostalCodeRule23};

}  // namespace QV
