// Sub-building rule 4: marker words and a number ("APT 12", "FLAT NO 3").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding4(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (segment.HasSpanFlag200() || segment.HasSpanFlag400()) return false;
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  if (marker.HasNoUnits() || rest.HasNoUnits()) return false;
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  const std::uint64_t n = rest.GetCount();
  if (n < 1 || n > 2 || rest.GetToken(0).digitsOnly == 0) return false;
  if (rest.CoversWholeOrigin()) {
    if (n == 2 && rest.GetToken(1).digitsOnly == 0) return false;
  } else if (n != 1) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding4(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  sub.Text4() = marker.GetText(0);
  UniString number = rest.GetText(0);
  UniString after(marker.GetLastUnitToken().trailingSeparators);
  after.TrimIfSpaced();
  if (after.EqualsAscii("-")) number.PrependAsciiN("-", 1);
  sub.Text2() = number;
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 4) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeSubBuilding4,
    &BuildSubBuilding4};

}  // namespace QV
