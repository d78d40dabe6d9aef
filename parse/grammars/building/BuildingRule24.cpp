// Building rule 24 (IND): a house number followed by a building ("12
// SUNRISE TOWER"); both go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding24(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), number(segment), building(segment);
  rest = segment;
  TakeGrammarPrefix(rest, number, HouseNumberGrammar, kBuildingBothPasses);
  if (!HasCharacters(number)) return false;
  if (!GrammarReadsWhole(rest, BuildingGrammar, kBuildingBothPasses, true, &building)) {
    return false;
  }
  MarkJoinedParts(segment, passValue, number, building);
  return true;
}

bool BuildBuilding24(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TextSegment rest(segment), number(segment);
  rest = segment;
  TakeGrammarPrefix(rest, number, HouseNumberGrammar, kBuildingBothPasses);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  if (HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, number)) {
    v->Link = -1;
  }
  return GrammarReadsWhole(rest, BuildingGrammar, kBuildingBothPasses, true);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 24) = {
    1, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding24, &BuildBuilding24};

}  // namespace QV
