// A code of four digits, "CP" or "CEP" allowed in front ("CP 1101").
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule7(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  return RecognizeMarkedDigitGroups(segment, passValue, {4, kMarkerWord});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 7) = {
    2, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule7, &BuildCountryAndMarkerSplit};

}  // namespace QV
