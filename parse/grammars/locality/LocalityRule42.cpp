// Locality rule 42: a rule of China's list that accepts no segment; it
// keeps its place in the list.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 42) = {
    1, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RefuseEverySegment,
    &BuildNothing};

}  // namespace QV
