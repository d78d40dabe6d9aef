// Building rule 156 (TUR): two buildings and two sub-buildings; each goes on as a value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

constexpr int kTrailingBuildings = 1;

struct Chain {
  TextSegment first, unit1, unit2;
  TextSegment buildings[kTrailingBuildings];
};

// The two sub-buildings and the trailing buildings cut off the end, last
// first; what is left is the first building.
bool Cut(const TextSegment& segment, Chain& parts) {
  parts.first = segment;
  TakeGrammarSuffix(parts.first, parts.unit2, SubBuildingGrammar, 1, false);
  if (parts.unit2.HasNoUnits() || parts.first.HasNoUnits()) return false;
  TakeGrammarSuffix(parts.first, parts.unit1, SubBuildingGrammar, 1, false);
  if (parts.unit1.HasNoUnits() || parts.first.HasNoUnits()) return false;
  for (TextSegment& building : parts.buildings) {
    TakeGrammarSuffix(parts.first, building, BuildingGrammar, kBuildingBothPasses, false);
    if (building.HasNoUnits() || parts.first.HasNoUnits()) return false;
  }
  return true;
}

bool RecognizeBuilding156(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  Chain parts{segment, segment, segment, {}};
  TextSegment first(segment);
  if (!Cut(segment, parts) ||
      !GrammarReadsWhole(parts.first, BuildingGrammar, kBuildingBothPasses, false, &first)) {
    return false;
  }
  MarkChain(segment, passValue, {&first, &parts.unit1, &parts.unit2});
  for (const TextSegment& building : parts.buildings) {
    segment.AddHint(building.GetHintMask(), building.GetWeight());
  }
  return true;
}

bool BuildBuilding156(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  Chain parts{segment, segment, segment, {}};
  Cut(segment, parts);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit2);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit1);
  for (const TextSegment& building : parts.buildings) {
    AddPart(results, &GrammarResultSet::BuildingList, building);
  }
  AddPart(results, &GrammarResultSet::BuildingList, parts.first);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 156) = {
    8, 1024, 6, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding156, &BuildBuilding156};

}  // namespace QV
