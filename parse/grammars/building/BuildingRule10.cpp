// Building rule 10 (RUS, SGP): two buildings in a row ("BLOCK 5 PEARL
// TOWER"); both go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// Splits from the rear: the suffix search moves a building from the end of rest into last, and
// what stays in front must read as a building in full. "BLOCK 5 PEARL TOWER" can split into "BLOCK
// 5" and "PEARL TOWER".
bool RecognizeBuilding10(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), last(segment), first(segment);
  rest = segment;
  TakeGrammarSuffix(rest, last, BuildingGrammar, 1);
  // Both sides need text; otherwise a single building would pass as a pair.
  if (last.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!GrammarReadsWhole(rest, BuildingGrammar, kBuildingBothPasses, true, &first)) return false;
  MarkJoinedParts(segment, passValue, last, first);
  return true;
}

// Makes the same suffix cut again without checking it, so it relies on the recogniser having
// accepted the segment. The rear building is handed to the list before the front one.
bool BuildBuilding10(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TextSegment rest(segment), last(segment);
  rest = segment;
  TakeGrammarSuffix(rest, last, BuildingGrammar, 1);
  AddPart(results, &GrammarResultSet::BuildingList, last);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 10) = {
    2, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding10, &BuildBuilding10};

}  // namespace QV
