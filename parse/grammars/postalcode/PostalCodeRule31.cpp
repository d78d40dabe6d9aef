// A Spanish code of five digits, "CP" allowed in front ("CP 28001", "E-28001").
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule31(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  // A hyphen may follow a one-letter country code ("E-28001"), not a digit.
  if (segment.GetCountryIndex() == Country::kESP &&
      segment.GetMatchText().FindChar(u'-', 2) >= 2) {
    return false;
  }
  return RecognizeDigitGroups(segment, passValue, {5, false, false, true});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 31) = {
    3, 12, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule31, &BuildMarkerAsResidueCode};

}  // namespace QV
