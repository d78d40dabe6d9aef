// A code of ten digits ("12345-67890").
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule60(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  // The ten digits are counted by the shared scan, with the same two options switched off as in
  // rule 5; no shape is checked here.
  return RecognizeDigitGroups(segment, passValue, {10, false, false});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 60) = {
    7, 20, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule60, &BuildCountrySplitCode};

}  // namespace QV
