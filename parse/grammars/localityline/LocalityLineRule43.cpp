// Locality-line rule 43 (MYS): a postal code scoring 60 or more, a dependent
// locality, a locality and an optional country ("50000 BANGSAR KUALA
// LUMPUR"); the build appends the two localities at levels 1 and 2 and the
// country adds no hint.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 43) = {
    3, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeCodeAndTwoLevels, &BuildCodeAndTwoLevels};

}  // namespace QV
