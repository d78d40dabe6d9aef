// Sub-building rule 506 (CAN): an ordinal and marker words, a floor
// ("2ND FLOOR"); the whole text is the descriptor.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Takes an ordinal and then marker words off the front of a copy and requires that nothing is
// left. The order matters, since the marker is looked for only at the front of what the ordinal
// leaves.
bool RecognizeSubBuilding506(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment ordinal = TakeOrdinalPrefix(rest, workspace, parser);
  if (ordinal.HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment marker = TakeMarkerPrefix(rest, workspace, parser);
  // In "2ND FLOOR MAIN ST" the street is left over, so this rule refuses it and rule 507 can
  // match.
  if (marker.HasNoUnits() || !rest.HasNoUnits() || !PassesLongMarkerCheck(marker)) return false;
  SetStreetAndSubBuildingMark(segment, passValue);
  return true;
}

// No split is needed: "2ND FLOOR" goes into Text3 as it stands, Text2 is not set, and the storey
// bit marks it as a floor.
bool BuildSubBuilding506(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text3() = segment.GetText(0);
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 506) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding506, &BuildSubBuilding506};

}  // namespace QV
