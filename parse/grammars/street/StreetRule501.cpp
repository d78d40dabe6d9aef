// Street rule 501 (CAN): house number, name, street keyword and a trailing
// directional ("12 MAIN ST W"), then an optional post-box phrase (a second
// street of level 2). A keyword in front of the name stays in the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// A trailing keyword followed by nothing or one blank qualifies; any other
// separator only after "ST.".
bool KeywordQualifies(const TextSegment& keyword) {
  // The last token is read below, so an empty cut has to be refused first.
  if (keyword.HasNoUnits()) return false;
  const UniString& after = keyword.GetLastUnitToken().trailingSeparators;
  if (after.IsEmpty() || after.EqualsAscii(" ")) return true;
  // Reached when something other than a single blank follows. The text is trimmed and upper-cased
  // before the comparison, so "st." passes, while AVE with a comma after it is refused.
  UniString text = keyword.GetText(0);
  text.TrimIfSpaced();
  text.ToUpper();
  return text.EqualsAscii("ST.");
}

// Works inward from both ends of a copy: 12 MAIN ST W loses 12 from the front, then W and ST from
// the back, and MAIN must be left over as the name.
bool RecognizeStreet501(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  // The result is dropped because the phrase is optional. It is cut so that the directional, and
  // after it the keyword, stand at the end of rest.
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (!CutsTrailingDirectional(rest, workspace, parser)) return false;
  // The trailing keyword is taken before the leading one, so a single keyword with no name counts
  // as trailing and leading comes out empty.
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (!KeywordQualifies(keyword)) return false;
  if (!leading.HasNoUnits() && !LeadingAndTrailingTypesAgree(leading, keyword)) return false;
  // Both keywords are gone by now, so a line of number, keywords and directional alone has no name
  // and is refused.
  if (rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet501(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddStreetWithLevel(
      results, rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1),
      2);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment direction = CutTrailingDirectional(rest, workspace, parser);
  // No prefix cut follows, unlike in the recogniser, which removes a leading keyword to compare
  // the two types and to check that a name remains.
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(
      street, {.name = &rest, .postDescriptor = &keyword, .postDirectional = &direction}, parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddLinkedHouseNumber(results, number, street);
  // Set without a test, since the recogniser refuses a line that has no house number.
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 501) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet501, &BuildStreet501};

}  // namespace QV
