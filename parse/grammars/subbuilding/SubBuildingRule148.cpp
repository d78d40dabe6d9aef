// Sub-building rule 148 (TUR): marker words, a number sign and a number
// ("DAIRE № 12").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts marker words, a required number sign and one or two tokens, the first of which consists
// of decimal digits. The cuts run in the order of the text, marker words before sign, since each
// one takes a prefix of what the last one left. The build cuts the marker words alone and stores
// the rest as one text with the numbered flag.
bool RecognizeSubBuilding148(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!TakeMarkerWords(rest, workspace, parser) || rest.IsEmpty()) return false;
  const TokenRange sign =
      rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  // The sign is required, so "DAIRE 12" fails here. A second token is allowed and is not examined.
  if (sign.IsEmpty() || rest.IsEmpty() || rest.GetCount() > 2) return false;
  const UniString& first = rest.GetToken(0).matchText;
  // The empty text is ruled out first, so the digit test is given at least one character. There is
  // no length limit: "5" passes as well as "12".
  if (first.IsEmpty() || !IsAllDecimalDigits(first)) return false;
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding148(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text4() = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 148) = {
    3, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding148, &BuildSubBuilding148};

}  // namespace QV
