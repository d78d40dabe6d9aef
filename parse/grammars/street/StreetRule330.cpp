// Street rule 330 (MEX): a street, a dependent locality, a building and a
// sub-building ("AV REFORMA COL JUAREZ TORRE A DEPTO 5"); each trailing part
// is the shortest tail its grammar reads. The build hands the four parts to
// the result set; the rule's own street value stays empty.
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
  TextSegment unit, building, place, street;
};

// The three cuts from the back; false when a part or what precedes it is
// empty.
bool Cut(const TextSegment& segment, Parts& p) {
  p.street = segment;
  p.unit = CutShortestSuffix(p.street, SubBuildingGrammar, 1, false);
  if (p.unit.HasNoUnits() || p.street.HasNoUnits()) return false;
  p.building = CutShortestSuffix(p.street, BuildingGrammar, 1, false);
  if (p.building.HasNoUnits() || p.street.HasNoUnits()) return false;
  p.place = CutShortestSuffix(p.street, LocalityGrammar, 1, false);
  return !p.place.HasNoUnits() && !p.street.HasNoUnits();
}

bool RecognizeStreet330(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, p) || !p.place.HasSpanFlag20()) return false;
  TextSegment street(p.street);
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  if (TextSegment(p.street).MatchSubGrammar0(1, true)) return false;
  SetHintAndWeight(segment,
                   p.building.GetHintMask() | p.place.GetHintMask() | p.unit.GetHintMask() |
                       street.GetHintMask(),
                   4);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet330(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  Parts p;
  Cut(segment, p);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit);
  AddPart(results, &GrammarResultSet::BuildingList, p.building);
  AddPart(results, &GrammarResultSet::LocalityList, p.place);
  AddStreetWithLevel(results, p.street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 330) = {
    10, GrammarRule::kNoLimit, 5, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet330, &BuildStreet330};

}  // namespace QV
