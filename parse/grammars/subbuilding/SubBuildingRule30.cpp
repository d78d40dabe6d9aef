// Sub-building rule 30 (ARE, GBR, VCT): a sub-building designation,
// optionally followed by a building name ("UNIT 4 AL NOOR TOWER"); the
// build hands the parts over to the pending and building lists.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Reads a designation from the front and a building name from what is left, and fails when
// anything remains after that. Recognition turns the parts into a score, hints and weight for the
// segment. The build repeats the split with both passes allowed and hands the parts to the result
// lists, leaving its value untouched.
bool SplitUnitAndBuilding(TextSegment& rest, TextSegment& unit, TextSegment& building,
                          std::uint32_t passFlags) {
  TakePrefixPart(rest, unit, SubBuildingGrammar, passFlags);
  if (unit.HasNoUnits() || !HasOnlyHints(unit, D_SBLDG)) return false;
  TakePrefixPart(rest, building, BuildingGrammar, passFlags);
  // An empty building is fine, but one that was found must carry building hints and no others.
  if (!building.HasNoUnits() && !HasOnlyHints(building, D_BLDG)) return false;
  // With no building found, this holds only if the designation used up the whole segment.
  return rest.HasNoUnits();
}

bool RecognizeSubBuilding30(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), unit, building;
  if (!SplitUnitAndBuilding(rest, unit, building, passValue)) return false;
  // Without a building the segment's own score takes its place: a unit at 90 and a segment at 70
  // give 80. The segment's score must be read before SetScore replaces it below.
  const std::int32_t mean = (unit.GetScore() + (building.HasNoUnits() ? segment.GetScore()
                                                                       : building.GetScore())) /
                            2;
  segment.AddHint(unit.GetHintMask(), unit.GetWeight());
  segment.AddHint(building.HasNoUnits() ? 0 : building.GetHintMask(),
                  building.HasNoUnits() ? 0 : building.GetWeight());
  // The mean is passed for both score arguments, where rules 27 and 28 pass 0 for the last one.
  segment.SetScore(static_cast<std::int32_t>(passValue), mean, mean);
  return true;
}

bool BuildSubBuilding30(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  TextSegment rest(segment), unit, building;
  if (!SplitUnitAndBuilding(rest, unit, building, kSubBuildingBothPasses)) return false;
  AddPendingSubBuilding(results, unit);
  AddPart(results, &GrammarResultSet::BuildingList, building);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 30) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding30, &BuildSubBuilding30};

}  // namespace QV
