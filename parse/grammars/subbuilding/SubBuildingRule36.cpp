// Sub-building rule 36: an ordinal number and marker words after it
// ("2ND FLOOR").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding36(TextSegment& segment, ParseWorkspace* workspace,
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
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding36(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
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

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 36) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding36, &BuildSubBuilding36};

}  // namespace QV
