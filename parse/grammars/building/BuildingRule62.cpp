// Building rule 62 (ARE, CHN; second pass): a building followed by two
// sub-buildings ("SUNRISE TOWER FLOOR 2 FLAT 5"); all three go on as values
// of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

struct ThreeParts {
  TextSegment building, first, last;
};

bool Cut(const TextSegment& segment, ThreeParts& parts) {
  parts.building = segment;
  TakeGrammarSuffix(parts.building, parts.last, SubBuildingGrammar, kBuildingBothPasses, false);
  if (parts.last.HasNoUnits() || parts.building.HasNoUnits()) return false;
  TakeGrammarSuffix(parts.building, parts.first, SubBuildingGrammar, kBuildingBothPasses, false);
  return !parts.first.HasNoUnits() && !parts.building.HasNoUnits();
}

bool RecognizeBuilding62(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  ThreeParts parts{segment, segment, segment};
  if (!Cut(segment, parts)) return false;
  if (!GrammarReadsWhole(parts.building, BuildingGrammar, kBuildingBothPasses, true) &&
      !HasBuildingWord(parts.building)) {
    return false;
  }
  segment.AddHint(parts.first.GetHintMask() | parts.last.GetHintMask() | D_BLDG,
                  parts.first.GetWeight() + parts.last.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding62(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  ThreeParts parts{segment, segment, segment};
  Cut(segment, parts);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.last);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.first);
  AddPart(results, &GrammarResultSet::BuildingList, parts.building);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 62) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding62, &BuildBuilding62};

}  // namespace QV
