// Sub-building rule 750: (NZL, certified) as rule 650 with four characters at least: one
// character and marker words after it.
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 750) = {
    4, 1024, 1, 1024, RULE_KIND_ANY, 2,
    &RecognizeCharacterAndMarker, &BuildCharacterAndMarker};

}  // namespace QV
