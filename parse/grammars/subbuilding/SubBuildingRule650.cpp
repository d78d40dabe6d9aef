// Sub-building rule 650: (AUS) one character and marker words after it ("A FLAT").
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 650) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 2,
    &RecognizeCharacterAndMarker, &BuildCharacterAndMarker};

}  // namespace QV
