// Five digits after the own country code ("KY1-1100").
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule27(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  return RecognizeMarkedDigitGroups(segment, passValue, {5, kOwnCodeRequired});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 27) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule27, &BuildWholeCode};

}  // namespace QV
