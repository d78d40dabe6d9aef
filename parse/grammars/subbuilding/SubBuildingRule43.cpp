// Sub-building rule 43 (MYS): marker words and two numbers joined by "AND"
// ("LOT 3 AND 4").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Cuts the marker words off a token range and accepts the span only if exactly three tokens
// remain: digits, the joiner, digits. The segment itself is just marked; the shared
// BuildMarkerAndNumber in the rule entry fills the value.
bool RecognizeSubBuilding43(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // "LOT 3 AND 4" leaves 3, AND, 4. Testing the count here keeps the reads of tokens 0 to 2 in
  // range.
  if (!TakeMarkerWords(rest, workspace, parser) || rest.GetCount() != 3) return false;
  UniString joiner(rest.GetToken(1).matchText);
  joiner.TrimIfSpaced();
  if (rest.GetToken(0).digitsOnly == 0 || rest.GetToken(2).digitsOnly == 0 ||
      !joiner.EqualsAscii("AND")) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 43) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding43, &BuildMarkerAndNumber};

}  // namespace QV
