// Sub-building rule 165 (CHN, HKG): a short unit code before a building
// name ("12A" or "A1" and the name); the segment carries what the building
// grammar gave the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"

namespace QV {
namespace {

// Matches a short unit code standing before a building name, but only when no sub-building can be
// taken from the front of the segment. The recognizer first looks for such a prefix, then starts
// over from the whole segment and cuts the building from the end. The builder repeats only the
// cut, sends the building to the result set and keeps what is left as the unit.
constexpr std::uint32_t kBuildingLevel = 1;

bool RecognizeSubBuilding165(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), unit(segment), building(segment);
  TakePrefixPart(rest, unit, SubBuildingGrammar, 1);
  // The second level is tried only when the first takes nothing.
  if (unit.HasNoUnits()) TakePrefixPart(rest, unit, SubBuildingGrammar, 2);
  // A prefix that the sub-building grammar can already read makes this rule step aside.
  if (!unit.HasNoUnits()) return false;
  // The attempts above work on this segment, so it is set back to the full range before the
  // building is cut from the end.
  rest = segment;
  TakeSuffixPartEither(rest, building, BuildingGrammar);
  if (building.HasNoUnits()) return false;
  // Something must remain in front of the building, and it must be a short code such as 12A.
  if (rest.HasNoUnits() || !IsShortLeadingUnitCode(rest)) return false;
  // The building's hints are joined to those the segment already has, and the weight passed is the
  // building's own.
  segment.AddHint(building.GetHintMask() | segment.GetHintMask(), building.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding165(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TextSegment rest(segment), building(segment);
  rest = segment;
  TakeSuffixPartEither(rest, building, BuildingGrammar);
  AddBuildingPart(results, building, kBuildingLevel);
  // Only the code is stored in the value; no designator is set, since this shape has none.
  static_cast<SubBuildingValue&>(value).Text2() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 165) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding165, &BuildSubBuilding165};

}  // namespace QV
