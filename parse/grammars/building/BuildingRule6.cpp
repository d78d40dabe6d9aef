// Building rule 6 (SGP, second pass): a sub-building followed by a
// building ("#05-12 PEARL TOWER"); both go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding6(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment), unit(segment), building(segment);
  rest = segment;
  TakeGrammarPrefix(rest, unit, SubBuildingGrammar, 1);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  building.Clear();
  if (!GrammarReadsWhole(rest, BuildingGrammar, kBuildingBothPasses, true, &building) &&
      !IsListedName(rest) && !HasBuildingWordUnit(rest)) {
    return false;
  }
  MarkJoinedParts(segment, passValue, unit, building);
  return true;
}

bool BuildBuilding6(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment), unit(segment);
  rest = segment;
  TakeGrammarPrefix(rest, unit, SubBuildingGrammar, 1);
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 6) = {
    2, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding6, &BuildBuilding6};

}  // namespace QV
