// Street rule 515 (CAN): a name, an optional street keyword and a trailing
// directional ("MAIN ST W"), then an optional rural-location phrase (a
// second street of level 2). A name that reads as a delivery service is
// refused.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Works inward from the end of the line: rural phrase, mandatory directional, optional keyword.
// "MAIN ST W" loses "W" and then "ST", and "MAIN" is checked as the name; "MAIN W" passes the same
// way without a keyword. BuildStreet515 repeats these cuts but not the one for a leading keyword,
// which therefore stays in the name.
bool RecognizeStreet515(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (!CutsTrailingDirectional(rest, workspace, parser)) return false;
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  // The separator test applies only when a keyword was found, because an empty segment has no last
  // word to read.
  if (!keyword.HasNoUnits()) {
    const UniString& after = keyword.GetLastUnitToken().trailingSeparators;
    if (!after.IsEmpty() && !after.EqualsAscii(" ")) return false;
  }
  // A leading keyword is let through in one case: it lacks the class 0x800 itself, and a trailing
  // keyword is present and has it. Any other mix refuses the line.
  if (!leading.HasNoUnits() && (leading.HasLexiconClass(0x800) != 0 ||
                                keyword.HasNoUnits() || keyword.HasLexiconClass(0x800) == 0)) {
    return false;
  }
  // A keyword and a directional alone are not enough: "ST W" has nothing left here.
  if (rest.HasNoUnits()) return false;
  // The grammar match runs on a temporary copy, which leaves the rest as it is for the word test
  // beside it.
  if (TextSegment(rest).MatchSubGrammar4(1, true) || HasDeliveryServiceWord(rest)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet515(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment phrase =
      rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  // The directional stands behind the keyword, so it must be cut first; otherwise the search for a
  // keyword at the end would meet "W" in "MAIN ST W".
  const TextSegment direction = CutTrailingDirectional(rest, workspace, parser);
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  // The keyword is passed even when none was found, in which case it is an empty segment and not a
  // null pointer.
  AssignStreetParts(
      street, {.name = &rest, .postDescriptor = &keyword, .postDirectional = &direction}, parser);
  // Looks at the join after the name, which leads to the keyword or, without one, to the
  // directional.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddStreetWithLevel(results, phrase, 2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 515) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet515, &BuildStreet515};

}  // namespace QV
