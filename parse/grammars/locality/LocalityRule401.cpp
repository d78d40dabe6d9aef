// Locality rule 401 (alternate lists): as rule 501, on a separately
// supplied element only.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality401(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  // The name test reads the keyword tables alone; it goes first so that a
  // segment no table knows never pays for the postal-code trials.
  if (!IsKnownLocalityName(MatchTextWithStop(segment), parser.GetCountryIndex())) return false;
  if (HasPostalCodeAtAnEnd(segment)) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

bool BuildLocality401(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  AssignLocalityName(locality, segment);
  locality.Level |= 0x1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 401) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality401, &BuildLocality401};

}  // namespace QV
