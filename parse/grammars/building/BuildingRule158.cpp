// Building rule 158 (BHR): a building, a sub-building and a building
// ("BLOCK A FLAT 5 SUNRISE TOWER"); each goes on as a value of its own.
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
  TextSegment first, unit, second;
};

bool Cut(const TextSegment& segment, Chain& parts) {
  parts.unit = segment;
  TakeGrammarPrefix(parts.unit, parts.first, BuildingGrammar, kBuildingBothPasses, false);
  if (parts.first.HasNoUnits() || parts.unit.HasNoUnits()) return false;
  TakeGrammarSuffix(parts.unit, parts.second, BuildingGrammar, 1, false);
  return !parts.second.HasNoUnits() && !parts.unit.HasNoUnits();
}

bool RecognizeBuilding158(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  Chain parts{segment, segment, segment};
  if (!Cut(segment, parts)) return false;
  TextSegment unit(segment);
  TakeGrammarPrefix(parts.unit, unit, SubBuildingGrammar, 1, false);
  if (unit.HasNoUnits() || !parts.unit.HasNoUnits()) return false;
  MarkChain(segment, passValue, {&parts.first, &unit, &parts.second});
  return true;
}

bool BuildBuilding158(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  Chain parts{segment, segment, segment};
  Cut(segment, parts);
  AddPart(results, &GrammarResultSet::BuildingList, parts.first);
  AddPart(results, &GrammarResultSet::BuildingList, parts.second);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 158) = {
    8, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding158, &BuildBuilding158};

}  // namespace QV
