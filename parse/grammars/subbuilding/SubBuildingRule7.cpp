// Sub-building rule 7: a number or an ordinal, then marker words ("2ND
// FLOOR", "3 OG" after a house number); a storey.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding7(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  if (marker.HasNoUnits() || rest.HasNoUnits()) return false;
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  if (rest.HasNoUnits()) return false;
  const TextSegment ordinal = rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser,
                                                          kSubBuildingAnyLength, 1);
  bool accepted = false;
  if (!ordinal.HasNoUnits()) {
    accepted = rest.HasNoUnits();
  } else if (rest.GetUnitCount() == 1 && rest.GetUnitToken(0).hasDigits != 0 &&
             rest.IsSameOriginAt(-1)) {
    // A bare number only right after another number of the same part.
    const TokenEntry& before = static_cast<const TokenRange&>(rest).GetTokenAt(-1, true);
    accepted = before.hasDigits != 0 && before.hasLetters == 0;
  }
  if (!accepted) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding7(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  sub.Text4() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 7) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeSubBuilding7,
    &BuildSubBuilding7};

}  // namespace QV
