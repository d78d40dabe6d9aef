// Locality rule 501 (alternate lists): a locality name of the country's
// keyword table, without a postal code at either end.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality501(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  // The name test reads the keyword tables alone; it goes first so that a
  // segment no table knows never pays for the postal-code trials.
  if (!IsKnownLocalityName(MatchTextWithStop(segment), parser.GetCountryIndex())) return false;
  if (HasPostalCodeAtAnEnd(segment)) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

bool BuildLocality501(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  BuildLocalityFromHints(segment, static_cast<LocalityValue&>(value), kLocalityFirstOrder, 0x1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 501) = {
    1, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeLocality501, &BuildLocality501};

}  // namespace QV
