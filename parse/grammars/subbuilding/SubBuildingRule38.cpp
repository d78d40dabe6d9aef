// Sub-building rule 38 (BRA; IND as a second variant): a house number
// followed by a sub-building designation ("25 APTO 301"); the build hands
// the designation to the pending list and the number to the house-number
// list.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool SplitNumberAndUnit(TextSegment& rest, TextSegment& unit) {
  TakeSuffixPart(rest, unit, SubBuildingGrammar, kSubBuildingBothPasses);
  return !unit.HasNoUnits() && !rest.HasNoUnits();
}

bool RecognizeSubBuilding38(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), unit, number;
  if (!SplitNumberAndUnit(rest, unit)) return false;
  TakePrefixPart(rest, number, HouseNumberGrammar, kSubBuildingBothPasses);
  if (number.HasNoUnits() || !rest.HasNoUnits()) return false;
  segment.AddHint(unit.GetHintMask() | number.GetHintMask(), unit.GetWeight() + number.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding38(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  TextSegment rest(segment), unit;
  if (!SplitNumberAndUnit(rest, unit)) return true;
  AddPendingSubBuilding(results, unit);
  if (results != nullptr) {
    if (HouseNumberToken* number = results->AddValue(results->HouseNumberList, rest)) {
      number->Level = 0xFFFFFFFFu;
      number->Attribute = static_cast<std::int32_t>(0x80000000u);
    }
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 38) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding38, &BuildSubBuilding38};

}  // namespace QV
