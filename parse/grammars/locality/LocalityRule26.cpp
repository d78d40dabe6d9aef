// Locality rule 26: two split-word localities in one segment, nothing
// between them.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 26) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeJoinedLocalities<LocalityJoin::kAdjacent, false, C_LO1>, &BuildLocalityAndRest<0x1,
    C_LO2, 0x2>};

}  // namespace QV
