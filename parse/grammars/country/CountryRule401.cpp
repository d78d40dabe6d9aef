// Country rule 401 (alternate lists): the whole text names the parse
// country with certainty.
#include "parse/GrammarRule.h"
#include "parse/grammars/country/CountryRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(CountryGrammar, 401) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeCountryExact, &BuildCountryValue};

}  // namespace QV
