// Locality rule 712 (alternate lists): a dependent-locality name that
// begins with a word of letters, without a postal code at either end.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality712(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetFirstToken().lettersOnly == 0) return false;
  // The name test reads the keyword tables alone; it goes first so that a
  // segment no table knows never pays for the postal-code trials.
  if (!IsKnownDependentLocalityName(MatchTextWithStop(segment), parser.GetCountryIndex())) {
    return false;
  }
  if (HasPostalCodeAtAnEnd(segment)) return false;
  MarkLocality(segment, C_LO2, passValue);
  return true;
}

bool BuildLocality712(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  BuildLocalityFromHints(segment, static_cast<LocalityValue&>(value), kDependentFirstOrder, 0x2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 712) = {
    1, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeLocality712, &BuildLocality712};

}  // namespace QV
