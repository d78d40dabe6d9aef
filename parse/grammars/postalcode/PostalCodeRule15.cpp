// A code of nine digits ("12345-6789").
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule15(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  // The first false keeps the hyphen among the separators, which "12345-6789" relies on; the
  // second leaves the weight alone. The 9 counts digits over all groups.
  return RecognizeDigitGroups(segment, passValue, {9, false, false});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 15) = {
    7, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizePostalCodeRule15, &BuildCountrySplitCode};

}  // namespace QV
