// Locality rule 602: a locality name, the word "VIA" and a second name
// ("GOULBURN VIA YASS"); "VIA" goes to the residue.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 602) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeJoinedLocalities<LocalityJoin::kVia, false, C_LO1 | C_LO2>,
    &BuildLocalitiesJoinedByVia};

}  // namespace QV
