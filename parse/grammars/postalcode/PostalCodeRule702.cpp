// Alternate lists: a code of four digits, groups joined by blanks.
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule702(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  return RecognizeMarkedDigitGroups(segment, passValue, {4, kBlankSeparator});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 702) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule702, &BuildCountrySplitPlain};

}  // namespace QV
