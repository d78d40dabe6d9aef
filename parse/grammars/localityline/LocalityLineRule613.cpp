// Locality-line rule 613 (no list): a locality, a first-level province and an
// optional country, cut by tokens; unlike rule 13 the line may itself be a
// known place. It repeats rule 513.
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/ProvinceLineSupport.h"

namespace QV {
namespace {

bool RecognizeLine613(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  return RecognizeProvinceByTokens(segment, passValue, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 613) = {
    6, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine613, &BuildProvinceByTokens};

}  // namespace QV
