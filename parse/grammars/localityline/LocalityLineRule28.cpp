// Locality-line rule 28: a first-level province, a postal code scoring 80 or
// more and an optional country ("NSW 2000").
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 28) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvinceAndCode, &BuildProvinceAndCode};

}  // namespace QV
