// A code of six digits ("123456", "123 456"); for SGP also four digits when
// no six are found.
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule4(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  if (RecognizeDigitGroups(segment, passValue, {6, false, false})) return true;
  return segment.GetCountryIndex() == Country::kSGP &&
         RecognizeDigitGroups(segment, passValue, {4, false, false});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 4) = {
    4, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule4,
    &BuildCountrySplitCode};

}  // namespace QV
