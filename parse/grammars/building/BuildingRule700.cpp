// Building rule 700: building words that are no house-number marker, then a
// number sequence, cut token by token ("BATIMENT 12"); named by no standard
// list. One rule with rule 600.
#include "parse/GrammarRule.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 700) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeWordTokensAndNumbers, &BuildWordTokensAndNumber};

}  // namespace QV
