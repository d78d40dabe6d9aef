// Street rule 43 (IND): a building, a sub-building, then a street ("SUNSET
// TOWER FLAT 4 MG ROAD"). The recognise replaces the hint word and keeps
// the score. The build hands the three parts to the result set; the rule's
// own street value stays empty.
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
  TextSegment building, unit, street;
};

bool Cut(const TextSegment& segment, std::uint32_t passFlags, Parts& p) {
  p.street = segment;
  p.building = CutPrefix(p.street, BuildingGrammar, passFlags, false, true);
  p.unit = CutPrefix(p.street, SubBuildingGrammar, passFlags, false, true);
  return !p.unit.HasNoUnits() && !p.building.HasNoUnits() && !p.street.HasNoUnits();
}

bool RecognizeStreet43(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, passValue, p)) return false;
  segment.SetHintMask(D_BLDG | D_SBLDG | D_ST);
  SetHintAndWeight(segment, 0, 3);
  return true;
}

bool BuildStreet43(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  Parts p;
  if (!Cut(segment, 1, p)) return false;
  AddPart(results, &GrammarResultSet::BuildingList, p.building);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit);
  AddStreetWithLevel(results, p.street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 43) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet43, &BuildStreet43};

}  // namespace QV
