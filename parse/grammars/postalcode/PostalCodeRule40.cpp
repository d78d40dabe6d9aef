// A code of three digits in groups joined by blanks only.
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule40(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDigitGroups(segment, passValue, {3, true, false});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 40) = {
    3, 8, 1, 3, RULE_KIND_ANY, 1, &RecognizePostalCodeRule40, &BuildCountrySplitCode};

}  // namespace QV
