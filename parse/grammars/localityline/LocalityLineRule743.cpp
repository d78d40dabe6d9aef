// Locality-line rule 743 (no list): a dependent locality, a locality, a
// postal code scoring 60 or more and an optional country; the build appends
// the two localities to the result set at levels 1 and 2.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 743) = {
    3, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeTwoLevelsAndCode, &BuildTwoLevelsAndCode};

}  // namespace QV
