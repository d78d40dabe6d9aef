// Street rule 734 (NZL, alternative rule table): a delivery-service phrase,
// then a street ("RD 2 MAIN ROAD"), read as rule 55 reads it.
#include "parse/GrammarRule.h"
#include "parse/grammars/street/ElementSplitParts.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 734) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeServiceThenStreet, &BuildServiceThenStreet};

}  // namespace QV
