// Locality-line rule 20: a known locality, a postal code, a first-level
// province and an optional country ("TORONTO M5V 2T6 ON CANADA").
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/ProvinceLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 20) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocalityCodeProvince, &BuildLocalityCodeProvince};

}  // namespace QV
