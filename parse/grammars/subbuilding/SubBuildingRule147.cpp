// Sub-building rule 147 (TUR): marker words, a number sign and a letter or
// one-digit unit ("DAIRE № A", "DAIRE № 5").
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

// Accepts marker words, a required number sign and one or two tokens, the first of which has a
// letter or is at most one character long. The recogniser cuts the marker words and then the sign,
// and fails if either is missing or nothing is left. The build cuts the marker words alone and
// stores everything after them.
bool RecognizeSubBuilding147(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!TakeMarkerWords(rest, workspace, parser) || rest.IsEmpty()) return false;
  const TokenRange sign =
      rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  // Up to two tokens may follow the sign, but the tests below look at the first one alone.
  if (sign.IsEmpty() || rest.IsEmpty() || rest.GetCount() > 2) return false;
  const UniString& first = rest.GetToken(0).matchText;
  const bool letter = (first.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0;
  // "A" passes as a letter and "5" passes on its length. "12" has no letter and two characters, so
  // it fails. An empty match text is let through.
  if (!first.IsEmpty() && !letter && first.GetCharLength() > 1) return false;
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding147(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text4() = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  // The sign is part of this text: "DAIRE № 5" gives "№ 5".
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 147) = {
    3, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding147, &BuildSubBuilding147};

}  // namespace QV
