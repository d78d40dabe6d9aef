// Sub-building rule 720: as rule 620, a number and a marker written together; in no
// list.
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 720) = {
    2, 1024, 1, 1, RULE_KIND_ANY, 1,
    &RecognizeNumberAndMarkerToken, &BuildNumberAndMarkerToken};

}  // namespace QV
