// Street rule 324 (ESP, TUR): a street, a building and two sub-buildings
// ("CALLE MAYOR EDIFICIO SOL PISO 3 PUERTA B"). The build hands every part
// to the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

struct Parts {
  TextSegment unit1, unit2, building, street;
};

bool Cut(const TextSegment& segment, Parts& p) {
  p.street = segment;
  p.unit1 = CutSuffix(p.street, SubBuildingGrammar, 1, false, false);
  if (p.unit1.HasNoUnits() || p.street.HasNoUnits()) return false;
  p.unit2 = CutSuffix(p.street, SubBuildingGrammar, 1, false, false);
  if (p.unit2.HasNoUnits() || p.street.HasNoUnits()) return false;
  p.building = CutSuffix(p.street, BuildingGrammar, kStreetBothPasses, false, false);
  return !p.building.HasNoUnits() && !p.street.HasNoUnits();
}

bool RecognizeStreet324(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, p)) return false;
  TextSegment street(p.street);
  if (!street.MatchSubGrammar7(kStreetBothPasses, false)) return false;
  segment.AddHint(street.GetHintMask() | p.building.GetHintMask() | p.unit2.GetHintMask() |
                      p.unit1.GetHintMask(),
                  street.GetWeight() + p.building.GetWeight() + p.unit2.GetWeight() +
                      p.unit1.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet324(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  Parts p;
  Cut(segment, p);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit1);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit2);
  AddPart(results, &GrammarResultSet::BuildingList, p.building);
  AddStreetWithLevel(results, p.street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 324) = {
    10, GrammarRule::kNoLimit, 6, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet324, &BuildStreet324};

}  // namespace QV
