// Sub-building rule 414: two sub-building designations one after the other
// ("APT 3 FLOOR 2"); each becomes a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding414(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), first(segment), second(segment);
  TakePrefixPart(rest, first, SubBuildingGrammar, kSubBuildingBothPasses);
  if (first.HasNoUnits() || rest.HasNoUnits()) return false;
  TakePrefixPart(rest, second, SubBuildingGrammar, kSubBuildingBothPasses);
  if (second.HasNoUnits() || !rest.HasNoUnits()) return false;
  AddJointMark(segment, passValue, first, second);
  return true;
}

bool BuildSubBuilding414(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TextSegment rest(segment), first(segment);
  TakePrefixPart(rest, first, SubBuildingGrammar, kSubBuildingBothPasses);
  AddPendingSubBuilding(results, first);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 414) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding414, &BuildSubBuilding414};

}  // namespace QV
