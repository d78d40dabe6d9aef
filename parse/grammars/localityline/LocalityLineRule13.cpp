// Locality-line rule 13: a locality, a first-level province and an optional
// country ("SPRINGFIELD ILLINOIS", "LUGANO TICINO SVIZZERA"). The pieces
// are cut by tokens. When the last words name both a country and a
// province they are read as the province.
// Cuts the country and the province from the end of the range; the
// country is given back when no province stands before it.
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/ProvinceLineSupport.h"

namespace QV {
namespace {

bool RecognizeLine13(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  return RecognizeProvinceByTokens(segment, passValue, true);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 13) = {
    6, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine13, &BuildProvinceByTokens};

}  // namespace QV
