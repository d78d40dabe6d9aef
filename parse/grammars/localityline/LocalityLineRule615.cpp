// Locality-line rule 615 (no list): a known locality, a first-level province
// and a trailing digit group as the postal code. It repeats rule 15.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/ProvinceLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 615) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocalityProvinceDigits, &BuildLocalityProvinceDigits};

}  // namespace QV
