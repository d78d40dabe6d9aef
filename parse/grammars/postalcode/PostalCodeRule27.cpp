// Five digits after the own country code ("KY1-1100").
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule27(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDigitGroups(segment, passValue, {5, false, false, false, false, true});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 27) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizePostalCodeRule27, &BuildWholeTextCode};

}  // namespace QV
