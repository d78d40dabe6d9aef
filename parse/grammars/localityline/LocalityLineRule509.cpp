// Locality-line rule 509 (no list): a province that is no known locality and an optional country.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 509) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvinceAndCountry, &BuildProvinceAndCountry};

}  // namespace QV
