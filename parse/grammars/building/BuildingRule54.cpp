// Building rule 54: a building between two sub-buildings ("FLAT 5 SUNRISE
// TOWER FLOOR 2"); named by no list. All three go on as values of their
// own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// Cuts a sub-building off each end of the line and leaves the building in the middle. Cut serves
// both recogniser and builder, but only the recogniser checks that the middle reads as a building;
// the builder relies on that check. The building field is the working remainder for both cuts.
struct ThreeParts {
  TextSegment before, building, after;
};

bool Cut(const TextSegment& segment, ThreeParts& parts) {
  parts.building = segment;
  TakeGrammarPrefix(parts.building, parts.before, SubBuildingGrammar, 1);
  if (parts.before.HasNoUnits() || parts.building.HasNoUnits()) return false;
  // With "FLAT 5 SUNRISE TOWER FLOOR 2", "FLAT 5" is already gone, so taking "FLOOR 2" here leaves
  // "SUNRISE TOWER".
  TakeGrammarSuffix(parts.building, parts.after, SubBuildingGrammar, 1);
  return !parts.after.HasNoUnits() && !parts.building.HasNoUnits();
}

bool RecognizeBuilding54(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  ThreeParts parts{segment, segment, segment};
  if (!Cut(segment, parts)) return false;
  TextSegment building(segment);
  TakeGrammarPrefix(parts.building, building, BuildingGrammar, 1);
  // The building was taken as a prefix of the middle, so an empty remainder shows that it covers
  // the middle in full.
  if (!HasCharacters(building) || !parts.building.HasNoUnits()) return false;
  MarkJoinedParts(segment, passValue, parts.before, parts.after);
  // MarkJoinedParts is given only the two outer parts, so the hints and weight of the building are
  // added here.
  segment.AddHint(building.GetHintMask(), building.GetWeight());
  return true;
}

bool BuildBuilding54(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  ThreeParts parts{segment, segment, segment};
  Cut(segment, parts);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.before);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.after);
  AddPart(results, &GrammarResultSet::BuildingList, parts.building);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 54) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding54, &BuildBuilding54};

}  // namespace QV
