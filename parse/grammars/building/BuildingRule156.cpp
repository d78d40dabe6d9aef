// Building rule 156 (TUR): two buildings and two sub-buildings; each goes on as a value of its own.
#include "parse/grammars/building/TurkishBuildingChain.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 156) = {
    8, 1024, 6, 1024, RULE_KIND_ANY, 1,
    &TurkishBuildingChain<1>::Recognize, &TurkishBuildingChain<1>::Build};

}  // namespace QV
