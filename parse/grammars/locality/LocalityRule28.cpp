// Locality rule 28: two localities joined by the word "VIA"; the word
// itself goes to the residue.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 28) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeJoinedLocalities<LocalityJoin::kVia, false, C_LO1 | C_LO2>,
    &BuildLocalitiesJoinedByVia};

}  // namespace QV
