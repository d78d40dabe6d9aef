// Building rule 651: building words and a name with no marker at either end
// ("RESIDENCE LES PINS"); named by no standard list. One rule with rule
// 751.
#include "parse/GrammarRule.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 651) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 2,
    &RecognizeWordAndPlainName, &BuildWordAndName};

}  // namespace QV
