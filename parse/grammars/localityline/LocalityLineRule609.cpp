// Locality-line rule 609 (no list): a province that is no known locality and an optional country.
// It repeats rule 509.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 609) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvinceAndCountry, &BuildProvinceAndCountry};

}  // namespace QV
