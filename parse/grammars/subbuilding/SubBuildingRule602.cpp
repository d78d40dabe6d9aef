// Sub-building rule 602: (AUS) marker words, an optional number sign, a number and at most
// two letters written against it ("UNIT 12B", "UNIT #12").
#include "parse/GrammarRule.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 602) = {
    3, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeMarkerNumberAndLetters, &BuildMarkerNumberAndLetters};

}  // namespace QV
