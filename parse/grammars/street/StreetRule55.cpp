// Street rule 55: a delivery-service phrase, then a street ("RMB 12 MAIN
// ROAD"). The street is the shortest tail the street grammar reads, the
// whole part before it must read as a delivery service. The build hands
// both parts to the result set; the rule's own street value stays empty.
#include "parse/GrammarRule.h"
#include "parse/grammars/street/ElementSplitParts.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 55) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeServiceThenStreet, &BuildServiceThenStreet};

}  // namespace QV
