// Sub-building rule 747: (NZL, certified) as rule 647: an ordinal, marker words and a
// qualifier.
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 747) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeOrdinalMarkerAndQualifier, &BuildOrdinalMarkerAndQualifier};

}  // namespace QV
