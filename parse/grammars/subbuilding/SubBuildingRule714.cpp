// Sub-building rule 714: (NZL, certified) as rule 614: an ordinal and marker words after
// it.
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 714) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeOrdinalAndTrailingMarker, &BuildOrdinalAndTrailingMarker};

}  // namespace QV
