// Locality rule 402 (alternate lists): a French dependent-locality name of
// the keyword table.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality402(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!IsKnownDependentLocalityName(MatchTextWithStop(segment), parser.GetCountryIndex())) {
    return false;
  }
  MarkLocality(segment, C_LO2, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 402) = {
    1, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeLocality402,
    &BuildNameAddingLevel<0x2>};

}  // namespace QV
