// Building rule 152 (TUR): three buildings and two sub-buildings ("BLOK A
// GIRIS B KAT 3 DAIRE 5" in shape); each goes on as a value of its own.
#include "parse/grammars/building/TurkishBuildingChain.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 152) = {
    8, 1024, 10, 1024, RULE_KIND_ANY, 1,
    &TurkishBuildingChain<2>::Recognize, &TurkishBuildingChain<2>::Build};

}  // namespace QV
