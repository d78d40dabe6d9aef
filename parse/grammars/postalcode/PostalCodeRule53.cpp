// The Irish code ("D02 X285"): seven characters, six also in pass 2.
#include "parse/grammars/postalcode/SpecialShapeCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule53(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizeIrishCode(segment, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 53) = {
    3, 10, 1, 10, RULE_KIND_ANY, 1, &RecognizePostalCodeRule53,
    &BuildWholePlainCode};

}  // namespace QV
