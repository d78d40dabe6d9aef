// Sub-building rule 620: a number and a marker written together and followed by a
// separator ("12F,"); in no list.
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 620) = {
    2, 1024, 1, 1, RULE_KIND_ANY, 1,
    &RecognizeNumberAndMarkerToken, &BuildNumberAndMarkerToken};

}  // namespace QV
