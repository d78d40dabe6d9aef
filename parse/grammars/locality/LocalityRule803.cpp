// Locality rule 803: a Thai dependent locality of the Thai keyword table,
// written in Thai script.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 803) = {
    1, 50, 1, 2, RULE_KIND_LETTERS, 1, &RecognizeThaiKeyword<2, C_LO2>, &BuildNameAtLevel<0x2>};

}  // namespace QV
