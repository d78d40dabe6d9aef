// Locality-line rule 631 (no list): a state name and a postal code at the
// end of the text, with or without a blank ("NSW2000", "NSW 2000"). It
// repeats rule 31.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 631) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStateAndCode, &BuildStateAndCode};

}  // namespace QV
