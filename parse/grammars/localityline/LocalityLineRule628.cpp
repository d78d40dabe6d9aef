// Locality-line rule 628 (no list): a province, a postal code scoring 80 or
// more and an optional country ("BAYERN 10115"). It repeats rule 28.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 628) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvinceAndCode, &BuildProvinceAndCode};

}  // namespace QV
