// A code of five digits, "CP" or "CEP" allowed in front ("CP 10400").
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule6(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  return RecognizeMarkedDigitGroups(segment, passValue, {5, kMarkerWord});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 6) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule6, &BuildCountryAndMarkerSplit};

}  // namespace QV
