// The British outward and inward code ("SW1A 1AA"), scored by its distance
// from the accepted letter/digit shapes.
#include "parse/grammars/postalcode/SpecialShapeCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule8(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizeBritishCode(segment, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 8) = {
    3, 10, 1, 3, RULE_KIND_ANY, 1, &RecognizePostalCodeRule8,
    &BuildPrefixSplitCode};

}  // namespace QV
