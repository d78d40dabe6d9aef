// Sub-building rule 407 (France's alternative lists): an ordinal and marker
// words ("2E ETAGE"). It repeats rule 36.
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 407) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeOrdinalAndMarkers, &BuildOrdinalAndMarkers};

}  // namespace QV
