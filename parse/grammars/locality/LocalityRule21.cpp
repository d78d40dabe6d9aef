// Locality rule 21: a locality name followed by a dependent-locality name,
// both taken by this grammar.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 21) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeJoinedLocalities<LocalityJoin::kAdjacent, true, C_LO1 | C_LO2>,
    &BuildLocalityAndRest<0x1, C_LO2, 0x2>};

}  // namespace QV
