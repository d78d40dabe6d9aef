// Locality-line rule 519 (no list): a known locality, a postal code scoring 80 or more
// and an optional country ("BERLIN 10115"); the build appends the pieces
// to the result set and leaves the value's slots empty.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 519) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocalityAndCode, &BuildLocalityAndCode};

}  // namespace QV
