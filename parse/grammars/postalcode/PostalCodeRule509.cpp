// The Canadian alternation of the alternate lists: the weight is raised on
// both readings.
#include "parse/grammars/postalcode/SpecialShapeCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule509(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizeCanadianCode(segment, passValue, true);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 509) = {
    3, GrammarRule::kNoLimit, 1, 7, RULE_KIND_ANY, 1, &RecognizePostalCodeRule509,
    &BuildPrefixSplitCode};

}  // namespace QV
