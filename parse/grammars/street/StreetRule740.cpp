// Street rule 740 (NZL, alternative rule table): an organisation, then a
// street ("ACME LTD 12 QUEEN STREET").
#include "parse/GrammarRule.h"
#include "parse/grammars/street/ElementSplitParts.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 740) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeOrganisationThenStreet, &BuildOrganisationThenStreet};

}  // namespace QV
