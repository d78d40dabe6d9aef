// Locality-line rule 15 (AUS): a known locality, a first-level state and a
// numeric postcode of digit groups ("SYDNEY NSW 2000"); the postcode is not
// read by the postal-code grammar.
#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/ProvinceLineSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 15) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocalityProvinceDigits, &BuildLocalityProvinceDigits};

}  // namespace QV
