// A code of five digits, "CP" or "CEP" allowed in front; in ESP no hyphen
// inside the code ("CP 28001", "E-28001").
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule31(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCountryIndex() == Country::kESP &&
      segment.GetMatchText().FindChar(u'-', 2) >= 2) {
    return false;
  }
  return RecognizeMarkedDigitGroups(segment, passValue, {5, kMarkerWord});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 31) = {
    3, 12, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule31, &BuildMarkerAsExtraValue};

}  // namespace QV
