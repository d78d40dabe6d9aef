// Building rule 154 (HKG): a sub-building, a building, a sub-building and a
// building ("FLAT 5 BLOCK A FLOOR 2 SUNRISE TOWER" in shape); each goes on
// as a value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

struct Chain {
  TextSegment unit1, building1, unit2, building2;
};

bool Cut(const TextSegment& segment, Chain& parts) {
  parts.building2 = segment;
  TakeGrammarPrefix(parts.building2, parts.unit1, SubBuildingGrammar, 1, false);
  if (parts.unit1.HasNoUnits() || parts.building2.HasNoUnits()) return false;
  TakeGrammarPrefix(parts.building2, parts.building1, BuildingGrammar, kBuildingBothPasses, false);
  if (parts.building1.HasNoUnits() || parts.building2.HasNoUnits()) return false;
  TakeGrammarPrefix(parts.building2, parts.unit2, SubBuildingGrammar, 1, false);
  return !parts.unit2.HasNoUnits() && !parts.building2.HasNoUnits();
}

bool RecognizeBuilding154(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  Chain parts{segment, segment, segment, segment};
  TextSegment last(segment);
  if (!Cut(segment, parts) ||
      !GrammarReadsWhole(parts.building2, BuildingGrammar, kBuildingBothPasses, false, &last)) {
    return false;
  }
  MarkChain(segment, passValue, {&parts.unit1, &parts.building1, &parts.unit2, &last});
  return true;
}

bool BuildBuilding154(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  Chain parts{segment, segment, segment, segment};
  Cut(segment, parts);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit1);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit2);
  AddPart(results, &GrammarResultSet::BuildingList, parts.building1);
  AddPart(results, &GrammarResultSet::BuildingList, parts.building2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 154) = {
    10, 1024, 6, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding154, &BuildBuilding154};

}  // namespace QV
