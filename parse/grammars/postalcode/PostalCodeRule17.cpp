// A code of three digits ("101", "1 01").
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule17(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  // The 3 is the total over all groups, so "1 01" fits as 1 + 2. A country code in front is not
  // part of that count.
  return RecognizeDigitGroups(segment, passValue, {3, false, false});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 17) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizePostalCodeRule17, &BuildCountrySplitCode};

}  // namespace QV
