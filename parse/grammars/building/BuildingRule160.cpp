// Building rule 160 (ARE): a building followed by a district name ("AL
// REEM TOWER JUMEIRAH" in shape); the district goes on as a third-level
// locality.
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

constexpr std::uint32_t kThirdLocalityLevel = 4;

bool Cut(const TextSegment& segment, TextSegment& building, TextSegment& district) {
  district = segment;
  TakeGrammarPrefix(district, building, BuildingGrammar, kBuildingBothPasses, false);
  return !building.HasNoUnits() && !district.HasNoUnits();
}

bool RecognizeBuilding160(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment building(segment), district(segment);
  if (!Cut(segment, building, district) || !district.HasSpanFlag40()) return false;
  segment.AddHint(D_BLDG | C_LO3, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding160(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment building(segment), district(segment);
  Cut(segment, building, district);
  AddPart(results, &GrammarResultSet::BuildingList, building);
  if (LocalityToken* v = AddPart(results, &GrammarResultSet::LocalityList, district)) {
    v->SetRule(0, 0, C_LO3);
    v->Level = kThirdLocalityLevel;
    v->Attribute = 0;
    v->ExtraAttribute = 0;
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 160) = {
    8, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding160, &BuildBuilding160};

}  // namespace QV
