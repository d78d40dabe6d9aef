// Locality rule 701 (alternate lists): a New Zealand locality name standing
// alone, as rule 601.
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 701) = {
    1, GrammarRule::kNoLimit, 1, 10, RULE_KIND_LETTERS, 1, &RecognizeLocalityNameAlone,
    &BuildLocalityNameOnly};

}  // namespace QV
