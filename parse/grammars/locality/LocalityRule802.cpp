// Locality rule 802: a Thai locality of the Thai keyword table, written in
// Thai script.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 802) = {
    1, 50, 1, 1, RULE_KIND_LETTERS, 1, &RecognizeThaiKeyword<1, C_LO1>, &BuildNameAtLevel<0x1>};

}  // namespace QV
