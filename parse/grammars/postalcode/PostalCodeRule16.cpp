// A code of eight digits ("01310-100"); in BRA "CEP" may stand in front.
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule16(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  const bool marker = segment.GetCountryIndex() == Country::kBRA;
  return RecognizeDigitGroups(segment, passValue, {8, false, false, marker});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 16) = {
    6, 20, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule16, &BuildCountrySplitCode};

}  // namespace QV
