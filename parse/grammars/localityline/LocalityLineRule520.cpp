// Locality-line rule 520 (no list): a known locality, a postal code, a
// first-level province and an optional country. It repeats rule 20.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/ProvinceLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 520) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocalityCodeProvince, &BuildLocalityCodeProvince};

}  // namespace QV
