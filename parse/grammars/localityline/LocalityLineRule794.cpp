// Locality-line rule 794 (no list, pass 2): a postal code of any score and
// an optional country ("4711", "4711 DEUTSCHLAND"). Alone the code scores
// its own score less 40; with a country its own score. It repeats rule 594.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 794) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeAnyCodeAndCountry, &BuildCodeAndCountry};

}  // namespace QV
