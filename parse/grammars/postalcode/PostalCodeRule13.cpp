// A code of two letters and four digits ("BS8811"); a country code in
// front stays in the code.
#include "parse/grammars/postalcode/PatternCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule13(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizePatternCode(segment, passValue, {"LLDDDD", 0, 1, 1});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 13) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule13,
    &BuildCodeWithoutSplit};

}  // namespace QV
