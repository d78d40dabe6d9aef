// Sub-building rule 700 (NZL): marker words and a number ("FLAT 2"); a
// short marker must stand apart from the number.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kShortMarkerChars = 2;

// The marker tokens: the shortest run when the second token is "S", else
// the longest.
TokenRange CutMarker(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  if (rest.GetCount() > 2 && rest.GetToken(1).matchText.EqualsAscii("S")) {
    return rest.TakeShortestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser);
  }
  return TakeMarkerTokens(rest, workspace, parser);
}

bool RecognizeSubBuilding700(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange marker = CutMarker(rest, workspace, parser);
  if (marker.IsEmpty() || rest.IsEmpty()) return false;
  const UniString& separator = marker.GetToken(0).trailingSeparators;
  if (marker.GetText(0).GetCharLength() <= kShortMarkerChars && separator.IsEmpty()) return false;
  if (rest.GetCount() != 1 || rest.GetToken(0).digitsOnly == 0) return false;
  if (marker.CopyMatchText().GetCharLength() == 1 && separator.FindChar(u'/', 0) >= 0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding700(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  TokenRange rest(segment);
  const TokenRange marker = CutMarker(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 700) = {
    2, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding700, &BuildSubBuilding700};

}  // namespace QV
