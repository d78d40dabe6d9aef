// Locality-line rule 513 (no list): a locality, a first-level province and an
// optional country, cut by tokens; unlike rule 13 the line may itself be a
// known place.
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/ProvinceLineSupport.h"

namespace QV {
namespace {

bool RecognizeLine513(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  return RecognizeProvinceByTokens(segment, passValue, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 513) = {
    6, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine513, &BuildProvinceByTokens};

}  // namespace QV
