// Building rule 51: a sub-building and a building in either order ("FLAT 5
// SUNRISE TOWER", "SUNRISE TOWER FLAT 5"), sub-building first tried first;
// both go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstLevel = 1;

bool RecognizeBuilding51(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeUnitAndBuildingEitherOrder(segment, passValue);
}

bool BuildBuilding51(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TextSegment rest(segment), unit(segment), building(segment);
  rest = segment;
  TakePrefixInEitherPass(rest, unit, SubBuildingGrammar);
  if (unit.HasNoUnits() || rest.HasNoUnits()) {
    rest = segment;
    TakeSuffixInEitherPass(rest, building, BuildingGrammar);
    unit = rest;
  } else {
    building = rest;
  }
  if (BuildingToken* v = AddPart(results, &GrammarResultSet::BuildingList, building)) {
    v->Level = kFirstLevel;
  }
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, unit)) {
    v->Level = kFirstLevel;
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 51) = {
    2, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding51, &BuildBuilding51};

}  // namespace QV
