// Four digits after the own country code, anywhere in the input ("VC0100").
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule26(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDigitGroups(segment, passValue, {4, false, false, false, true, true});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 26) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizePostalCodeRule26, &BuildWholeTextCode};

}  // namespace QV
