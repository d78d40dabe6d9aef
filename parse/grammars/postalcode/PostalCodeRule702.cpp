// A code of four digits in groups joined by blanks only ("6011").
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule702(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDigitGroups(segment, passValue, {4, true, true});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 702) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizePostalCodeRule702, &BuildCountrySplitPlainCode};

}  // namespace QV
