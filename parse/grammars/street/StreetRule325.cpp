// Street rule 325 (BRA): a street, a building and a sub-building ("RUA DAS
// FLORES 12 BLOCO B APTO 5"). The build hands the three parts to the result
// set; the rule's own street value stays empty.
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
  TextSegment unit, building, street;
};

bool Cut(const TextSegment& segment, Parts& p) {
  p.street = segment;
  p.unit = CutSuffix(p.street, SubBuildingGrammar, 1, false, false);
  if (p.unit.HasNoUnits() || p.street.HasNoUnits()) return false;
  p.building = CutSuffix(p.street, BuildingGrammar, kStreetBothPasses, false, false);
  return !p.building.HasNoUnits() && !p.street.HasNoUnits();
}

bool RecognizeStreet325(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, p)) return false;
  TextSegment street(p.street);
  if (!street.MatchSubGrammar7(kStreetBothPasses, false)) return false;
  segment.AddHint(p.unit.GetHintMask() | p.building.GetHintMask() | street.GetHintMask(),
                  p.unit.GetWeight() + p.building.GetWeight() + street.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet325(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  Parts p;
  Cut(segment, p);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit);
  AddPart(results, &GrammarResultSet::BuildingList, p.building);
  AddStreetWithLevel(results, p.street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 325) = {
    10, GrammarRule::kNoLimit, 6, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet325, &BuildStreet325};

}  // namespace QV
