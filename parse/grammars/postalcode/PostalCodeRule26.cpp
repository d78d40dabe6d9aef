// Four digits after the own country code ("VC0100"), wherever the code stands.
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule26(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  return RecognizeMarkedDigitGroups(segment, passValue, {4, kOwnCodeRequired | kCodeAnywhere});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 26) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule26, &BuildWholeCode};

}  // namespace QV
