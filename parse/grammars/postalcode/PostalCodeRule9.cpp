// The Canadian alternation of letters and digits ("K1A 0B1"); the weight
// is raised only for the shifted reading.
#include "parse/grammars/postalcode/SpecialShapeCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule9(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizeCanadianCode(segment, passValue, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 9) = {
    3, GrammarRule::kNoLimit, 1, 7, RULE_KIND_ANY, 1, &RecognizePostalCodeRule9,
    &BuildPrefixSplitCode};

}  // namespace QV
