// Sub-building rule 116 (THA): marker words and three numbers written
// "12, 3-4".
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts marker words and exactly three numbers joined by a comma and then a hyphen. The
// recogniser cuts the marker words, checks that the three tokens are digits and then compares the
// separators between them. The build stores the marker words and keeps the three numbers together
// as one text, with no pending value.
bool RecognizeSubBuilding116(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!TakeMarkerWords(rest, workspace, parser) || rest.GetCount() != 3) return false;
  for (std::uint64_t i = 0; i < 3; ++i) {
    if (rest.GetToken(i).digitsOnly == 0) return false;
  }
  UniString comma(rest.GetToken(0).normalizedTrailingSeparators);
  UniString dash(rest.GetToken(1).normalizedTrailingSeparators);
  // The trims work on local strings, so the tokens keep their separators. In "12, 3-4" the text
  // after "12" is a comma and a space and must come down to the bare comma to match.
  comma.TrimIfSpaced();
  dash.TrimIfSpaced();
  // The order is fixed: "12-3, 4" fails. What follows the third number is not looked at.
  if (!comma.EqualsAscii(",") || !dash.EqualsAscii("-")) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding116(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text3() = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 116) = {
    7, 20, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding116, &BuildSubBuilding116};

}  // namespace QV
