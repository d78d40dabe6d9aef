// A code of eight digits ("01310-100"); in BRA a "CEP" may stand in front.
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule16(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  const bool marker = segment.GetCountryIndex() == Country::kBRA;
  return RecognizeMarkedDigitGroups(segment, passValue, {8, marker ? kMarkerWord : 0u});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 16) = {
    6, 20, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule16, &BuildCountrySplitCode};

}  // namespace QV
