// Locality-line rule 707 (no list): a known locality and an optional country;
// the build appends both to the result set. It repeats rule 507.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 707) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocalityAndCountry, &BuildLocalityAndCountry};

}  // namespace QV
