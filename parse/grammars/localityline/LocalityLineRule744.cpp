// Locality-line rule 744 (no list): a dependent locality, a locality, a
// postal code scoring 60 or more and an optional country; the build appends
// the two localities to the result set at levels 1 and 2. It repeats rule 743.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 744) = {
    3, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeTwoLevelsAndCode, &BuildTwoLevelsAndCode};

}  // namespace QV
