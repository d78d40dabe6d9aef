// Three digits after the own country code ("AD500", "AD 500").
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule25(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  return RecognizeMarkedDigitGroups(segment, passValue, {3, kOwnCodeRequired});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 25) = {
    2, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule25, &BuildWholeCode};

}  // namespace QV
