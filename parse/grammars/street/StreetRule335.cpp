// Street rule 335 (AUT): a street, a building word and a sub-building
// ("HAUPTSTRASSE 5 STIEGE TOP 3"). The building is any trailing dictionary
// building word. The build hands every part to the result set; the rule's
// own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

struct Parts {
  TextSegment unit, building, street;
};

bool Cut(const TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
         Parts& p) {
  p.street = segment;
  p.unit = CutSuffix(p.street, SubBuildingGrammar, 1, false, false);
  if (p.unit.HasNoUnits() || p.street.HasNoUnits()) return false;
  p.building = p.street.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                               kStreetAnyUnits, 1);
  return !p.building.HasNoUnits() && !p.street.HasNoUnits();
}

bool RecognizeStreet335(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, workspace, parser, p)) return false;
  TextSegment street(p.street);
  if (!street.MatchSubGrammar7(kStreetBothPasses, false)) return false;
  segment.AddHint(street.GetHintMask() | p.unit.GetHintMask() | D_BLDG,
                  street.GetWeight() + p.unit.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet335(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  Parts p;
  Cut(segment, workspace, parser, p);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.unit);
  AddPart(results, &GrammarResultSet::BuildingList, p.building);
  AddStreetWithLevel(results, p.street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 335) = {
    10, GrammarRule::kNoLimit, 5, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet335, &BuildStreet335};

}  // namespace QV
