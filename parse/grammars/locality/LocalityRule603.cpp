// Locality rule 603: two locality names written with a "/" between them
// ("PARRAMATTA / WESTMEAD").
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 603) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeJoinedLocalities<LocalityJoin::kSlash, false, C_LO1 | C_LO2>,
    &BuildLocalityAndRest<0x1, C_LO2, 0x2>};

}  // namespace QV
