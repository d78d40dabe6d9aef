// Sub-building rule 702: (NZL, certified) as rule 602: marker words and a number with at
// most two letters written against it.
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 702) = {
    3, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeMarkerNumberAndLetters, &BuildMarkerNumberAndLetters};

}  // namespace QV
