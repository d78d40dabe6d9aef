// Street rule 640 (AUS, alternative rule table): an organisation, then a
// street, read as rule 740 reads it.
#include "parse/GrammarRule.h"
#include "parse/grammars/street/ElementSplitParts.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 640) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeOrganisationThenStreet, &BuildOrganisationThenStreet};

}  // namespace QV
