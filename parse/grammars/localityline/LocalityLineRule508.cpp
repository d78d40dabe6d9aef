// Locality-line rule 508 (no list): a postal code scoring 80 or more and an optional country.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 508) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeCodeAndCountry, &BuildCodeAndCountry};

}  // namespace QV
