// Building rule 625: a building followed by a listed name that is no street
// keyword ("SUNSET TOWER SKY TOWER" in shape); both go on as buildings of
// their own. One rule with rule 725.
#include "parse/GrammarRule.h"
#include "parse/grammars/building/NamedBuildingSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 625) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuildingAndListedName, &BuildBuildingAndListedName};

}  // namespace QV
