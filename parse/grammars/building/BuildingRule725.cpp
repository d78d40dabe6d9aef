// Building rule 725: a building followed by a listed name that is no street
// keyword ("SUNSET TOWER SKY TOWER" in shape); both go on as buildings of
// their own. Named by no standard list; one rule with rule 625.
#include "parse/GrammarRule.h"
#include "parse/grammars/building/NamedBuildingSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 725) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuildingAndListedName, &BuildBuildingAndListedName};

}  // namespace QV
