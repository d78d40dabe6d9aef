// Building rule 652: an optional name, a building word, an optional number
// sign and a number ("TOWER 2", "SUNRISE TOWER #2"); named by no list.
#include "parse/GrammarRule.h"
#include "parse/grammars/building/BuildingWordCuts.h"
#include "parse/grammars/building/BuildingWordLastSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 652) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 2,
    &RecognizeWordAndNumberLast, &BuildNameWordAndNumber};

}  // namespace QV
