// Street rule 323 (BRA, ESP): a street, then a sub-building, then a building
// at the end ("RUA DAS FLORES APTO 5 EDIFICIO SOL"); each trailing part is
// the shortest tail its grammar reads. In ESP the line must be one whole
// input element. The build hands the three parts to the result set; the
// rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeStreet323(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (parser.GetCountryIndex() == Country::kESP &&
      !(segment.StartsAtOriginStart() && segment.CoversWholeOrigin())) {
    return false;
  }
  TextSegment rest(segment);
  const TextSegment building = CutShortestSuffix(rest, BuildingGrammar, 1, false);
  if (building.HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment unit = CutShortestSuffix(rest, SubBuildingGrammar, 1, false);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment street(rest);
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  if (TextSegment(rest).MatchSubGrammar0(1, true)) return false;
  SetHintAndWeight(segment, street.GetHintMask() | building.GetHintMask() | unit.GetHintMask(), 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet323(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::BuildingList, CutShortestSuffix(rest, BuildingGrammar, 1, false));
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList,
                                    CutShortestSuffix(rest, SubBuildingGrammar, 1, false))) {
    v->Level = 1;
  }
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 323) = {
    7, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet323, &BuildStreet323};

}  // namespace QV
