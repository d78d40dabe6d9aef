// Locality rule 702: a locality name, the word "VIA" and a second name,
// as rule 602.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 702) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeJoinedLocalities<LocalityJoin::kVia, false, C_LO1 | C_LO2>,
    &BuildLocalitiesJoinedByVia};

}  // namespace QV
