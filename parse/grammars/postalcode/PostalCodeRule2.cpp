// A code of four digits in groups joined by blanks only ("1234", "12 34").
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule2(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDigitGroups(segment, passValue, {4, true, false});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 2) = {
    3, 15, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule2, &BuildCountrySplitCode};

}  // namespace QV
