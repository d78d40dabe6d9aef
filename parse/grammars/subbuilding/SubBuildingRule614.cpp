// Sub-building rule 614: (AUS) an ordinal and marker words after it, a level ("1ST
// LEVEL").
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 614) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeOrdinalAndTrailingMarker, &BuildOrdinalAndTrailingMarker};

}  // namespace QV
