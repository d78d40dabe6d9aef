// Locality rule 601: an Australian locality name standing alone, with no
// postal code before or after it and no second name after a "/".
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 601) = {
    1, GrammarRule::kNoLimit, 1, 10, RULE_KIND_LETTERS, 1, &RecognizeLocalityNameAlone,
    &BuildLocalityNameOnly};

}  // namespace QV
