// Sub-building rule 647: (AUS) an ordinal, marker words and a qualifier ("2ND FLOOR
// NORTH").
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 647) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeOrdinalMarkerAndQualifier, &BuildOrdinalMarkerAndQualifier};

}  // namespace QV
