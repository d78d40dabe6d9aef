// Sub-building rule 415 (NZL; FRA certified): two or three sub-building
// designations one after the other; each becomes a pending value.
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

bool RecognizeSubBuilding415(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), first(segment), second(segment), third(segment);
  TakePrefixPart(rest, first, SubBuildingGrammar, 1);
  if (first.HasNoUnits() || rest.HasNoUnits()) return false;
  TakePrefixPart(rest, second, SubBuildingGrammar, 1);
  if (second.HasNoUnits()) return false;
  if (rest.HasNoUnits()) {
    // Two parts: the empty third stands for the segment as it is.
    const TokenRange itself(segment);
    AddJointMark(segment, passValue, first, second);
    segment.AddHint(itself.GetHintMask(), itself.GetWeight());
    return true;
  }
  TakePrefixPart(rest, third, SubBuildingGrammar, 1);
  if (third.HasNoUnits() || !rest.HasNoUnits()) return false;
  AddJointMark(segment, passValue, first, second);
  segment.AddHint(third.GetHintMask(), third.GetWeight());
  return true;
}

bool BuildSubBuilding415(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TextSegment rest(segment), first(segment), second(segment);
  TakePrefixPart(rest, first, SubBuildingGrammar, 1);
  TakePrefixPart(rest, second, SubBuildingGrammar, 1);
  AddPendingSubBuilding(results, first);
  AddPendingSubBuilding(results, second);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 415) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding415, &BuildSubBuilding415};

}  // namespace QV
