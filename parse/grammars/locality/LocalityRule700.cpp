// Locality rule 700: two locality names one after the other; the second
// is handed on as a dependent locality.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 700) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeJoinedLocalities<LocalityJoin::kAdjacent, false, C_LO1>, &BuildLocalityAndRest<0x1,
    C_LO2, 0x2>};

}  // namespace QV
