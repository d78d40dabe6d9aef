// Locality-line rule 507 (no list): a known locality and an optional country; the build appends
// both to the result set.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 507) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocalityAndCountry, &BuildLocalityAndCountry};

}  // namespace QV
