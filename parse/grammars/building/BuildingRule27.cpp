// Building rule 27 (CHN): a building followed by a locality, the whole of
// one input part ("PEARL TOWER BEIJING"); both go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// The building prefix and the rest of a whole input part that no house
// number reads; false when either is empty.
bool Cut(const TextSegment& segment, TokenRange& building, TokenRange& rest) {
  if (!segment.CoversWholeOrigin()) return false;
  if (GrammarReadsWhole(segment, HouseNumberGrammar, kBuildingBothPasses, true)) return false;
  rest = segment;
  building = segment;
  building.DropBack(building.GetCount());
  std::uint32_t passFlags = kBuildingBothPasses;
  rest.TakeLongestPrefixOf(building, BuildingGrammar, passFlags, false, false);
  return !building.IsEmpty() && !rest.IsEmpty();
}

bool RecognizeBuilding27(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TokenRange building(segment), rest(segment);
  TextSegment locality(segment);
  if (!Cut(segment, building, rest)) return false;
  if (!GrammarReadsWhole(rest, LocalityGrammar, kBuildingBothPasses, false, &locality)) {
    return false;
  }
  MarkJoinedParts(segment, passValue, building, locality);
  return true;
}

bool BuildBuilding27(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TokenRange building(segment), rest(segment);
  if (!Cut(segment, building, rest)) return false;
  AddPart(results, &GrammarResultSet::BuildingList, building);
  AddPart(results, &GrammarResultSet::LocalityList, rest);
  return GrammarReadsWhole(rest, LocalityGrammar, kBuildingBothPasses, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 27) = {
    1, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding27, &BuildBuilding27};

}  // namespace QV
