// A rule of India's locality list that accepts no segment; it keeps its
// place in the list.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 16) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RefuseEverySegment,
    &BuildNothing};

}  // namespace QV
