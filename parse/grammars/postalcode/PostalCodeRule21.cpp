// A code of five letters and two digits ("JMAAW03"); never a single word
// of letters only.
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "parse/grammars/postalcode/PatternCode.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule21(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetJoinedToken().lettersOnly != 0) return false;
  return RecognizePatternCode(segment, passValue, {"LLLLLDD", 0, 1, 1});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 21) = {
    5, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule21,
    &BuildCountrySplitCode};

}  // namespace QV
