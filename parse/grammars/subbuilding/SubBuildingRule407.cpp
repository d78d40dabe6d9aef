// Sub-building rule 407 (France's alternative lists): an ordinal and marker
// words ("2E ETAGE").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/subbuilding/FloorLetterSupport.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding407(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kSubBuildingAnyLength,
                                  1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .HasNoUnits() ||
      !rest.HasNoUnits()) {
    return false;
  }
  MarkFloorMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding407(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  sub.Text1() = rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text4() = rest.GetText(0);
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 407) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding407, &BuildSubBuilding407};

}  // namespace QV
