// A code of five digits, "CP" or "CEP" allowed in front ("CP 10400").
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule6(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDigitGroups(segment, passValue, {5, false, false, true});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 6) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizePostalCodeRule6, &BuildCountryAndMarkerCode};

}  // namespace QV
