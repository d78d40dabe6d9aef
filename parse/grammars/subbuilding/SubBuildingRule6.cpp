// Sub-building rule 6: marker words and a short code of letters and digits
// ("APT 2B", "UNIT A/3").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts marker words followed by a two-token code that mixes letters and digits, and stores the
// marker and the code. The recognizer narrows the code down by its words, its length and its
// separators, and last asks whether another rule would claim it. The builder splits after the
// first token and chooses the field from what the remainder contains.
constexpr std::uint64_t kMarkerTokens = 4;
constexpr std::uint32_t kCodeChars = 4;
constexpr std::int32_t kFloorNumberRule = 22;

bool RecognizeSubBuilding6(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange marker =
      rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, kMarkerTokens, 1);
  if (marker.IsEmpty() || rest.GetCount() != 2) return false;
  {
    // Without the numbers at either end, no dictionary word of 3 or more
    // characters may be left.
    TokenRange inner(rest);
    while (!inner.IsEmpty() && inner.GetFirstToken().digitsOnly != 0) inner.DropFront(1);
    while (!inner.IsEmpty() && inner.GetLastToken().digitsOnly != 0) inner.DropBack(1);
    // For "2B" only "B" is left after the number is dropped, which is too short for the lookup.
    // "12 REAR" leaves a word of four characters, which is looked up and refused if found.
    const TextSegment word = TextSegment::ConstructFromRange(inner);
    if (word.GetMatchText().GetCharLength() > 2 && word.FindLexiconClassMasked(0, 0, true)) {
      return false;
    }
  }
  // The two tokens are judged as one: "2B" has a letter and a digit and fits in four characters,
  // while "123AB" has five and is refused.
  const TokenEntry joined = rest.GetJoinedToken();
  if (joined.hasLetters == 0 || joined.hasDigits == 0 ||
      joined.matchText.GetCharLength() > kCodeChars) {
    return false;
  }
  const UniString& between = rest.GetToken(0).normalizedTrailingSeparators;
  // Tokens that touch pass, as do those with a slash, backslash or hyphen between them; "2 B" with
  // only a blank does not.
  if (!between.IsEmpty() && between.FindChar(u'/', 0) < 0 && between.FindChar(u'\\', 0) < 0 &&
      between.FindChar(u'-', 0) < 0) {
    return false;
  }
  TextSegment code = TextSegment::ConstructFromRange(rest);
  // A code that rule 22 of the sub-building grammar accepts is left to that rule.
  if (code.TryRuleOfGrammar8(kFloorNumberRule, 1, true)) return false;
  MarkSubBuildingMatch(segment, passValue, 1, 90, 50);
  return true;
}

bool BuildSubBuilding6(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // Any level the value had before is overwritten, unlike in rules that set one only when it is
  // missing.
  sub.Level = kSubBuildingNoLevel;
  TokenRange rest(segment);
  sub.Text3() = rest.GetFirstToken().text;
  rest.DropFront(1);
  const TokenEntry joined = rest.GetJoinedToken();
  // A code accepted by the recognizer holds a digit, so it goes to Text2 and is marked as
  // numbered; Text1 is for a remainder with neither a digit nor a single letter.
  if (joined.hasDigits != 0 || joined.singleLetter != 0) {
    sub.Text2() = rest.GetText(0);
    sub.Attribute |= kSubBuildingNumbered;
  } else {
    sub.Text1() = rest.GetText(0);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 6) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeSubBuilding6, &BuildSubBuilding6};

}  // namespace QV
