// Street rule 70 (AUS): an organisation name, then a street ("ACME PTY LTD
// 12 MAIN STREET"), on a line that does not come from the input's Street
// element. The build hands both parts to the result set; the rule's own
// street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet70(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState& state, std::uint32_t passValue) {
  if (StartsInStreetElement(segment)) return false;
  return RecognizeOrganisationThenStreet(segment, workspace, parser, state, passValue);
}

// Without an organisation or a street after it the general build runs.
bool BuildStreet70(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState& state) {
  TextSegment rest(segment);
  if (CutLeadingOrganisation(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  return BuildOrganisationThenStreet(segment, value, context, results, workspace, parser, state);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 70) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet70, &BuildStreet70};

}  // namespace QV
