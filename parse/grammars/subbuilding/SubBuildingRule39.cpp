// Sub-building rule 39 (ECU): marker words and two numbers joined by "Y"
// ("DPTO 12 Y 14").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding39(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!TakeMarkerWords(rest, workspace, parser) || rest.GetCount() != 3) return false;
  UniString joiner(rest.GetToken(1).lookupText);
  joiner.TrimIfSpaced();
  if (rest.GetToken(0).digitsOnly == 0 || rest.GetToken(2).digitsOnly == 0 ||
      !joiner.EqualsAscii("Y")) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 39) = {
    4, GrammarRule::kNoLimit, 2, 5, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding39, &BuildMarkerAndNumber};

}  // namespace QV
