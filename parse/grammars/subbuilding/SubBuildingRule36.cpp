// Sub-building rule 36: an ordinal number and marker words after it
// ("2ND FLOOR").
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 36) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeOrdinalAndMarkers, &BuildOrdinalAndMarkers};

}  // namespace QV
