// Sub-building rule 22: the storey "F" with its number, either way round
// ("3F", "F3", "3/F"); scores 70. A slash after the first character marks
// the value's kind.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Reads a two-token storey, the letter F and a number in either order, after an optional number
// sign. Recognition also checks what stands between the two tokens; the build works out the order
// again, puts F in Text4 and the number in Text2, and joins the sign to whichever token came
// first. Both functions skip the sign before they count tokens. ExtraAttribute receives the storey
// flag, and this bit as well when a slash was written.
constexpr std::int32_t kSlashWritten = 0x20;

bool IsStoreyF(const TokenEntry& token) {
  return token.lettersOnly != 0 && token.matchText.EqualsAscii("F");
}

bool RecognizeSubBuilding22(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The result is dropped because the sign is optional; what matters is that the remainder no
  // longer starts with it.
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  if (rest.GetCount() != 2) return false;
  const TokenEntry& first = rest.GetToken(0);
  const TokenEntry& second = rest.GetToken(1);
  const bool storeyFirst = IsStoreyF(first) && second.digitsOnly != 0;
  const bool numberFirst = first.digitsOnly != 0 && IsStoreyF(second);
  if (!storeyFirst && !numberFirst) return false;
  UniString between(first.normalizedTrailingSeparators);
  between.TrimIfSpaced();
  // An empty separator passes, as in "3F". Otherwise it has to contain a slash, backslash or dash,
  // so "3.F" is refused.
  if (!between.IsEmpty() && between.FindChar(u'/', 0) < 0 && between.FindChar(u'\\', 0) < 0 &&
      between.FindChar(u'-', 0) < 0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue, 1, 70, 0);
  return true;
}

bool BuildSubBuilding22(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment sign =
      rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  // Two tokens must be left, or reading token 1 below would go past the range.
  if (rest.GetCount() != 2) return false;
  const TokenEntry& first = rest.GetToken(0);
  const TokenEntry& second = rest.GetToken(1);
  UniString signText = sign.GetText(0);
  // The sign's trailing separators are added so that it joins the next token as it was written.
  if (!sign.HasNoUnits()) signText.Append(sign.GetUnitToken(0).trailingSeparators);
  // The sign stays with the token it stood before: "#F3" gives Text4 "#F" and Text2 "3", while
  // "#3F" gives Text4 "F" and Text2 "#3".
  if (IsStoreyF(first) && second.digitsOnly != 0) {
    signText.Append(first.text);
    sub.Text4() = signText;
    sub.Text2() = second.text;
  } else if (first.digitsOnly != 0 && IsStoreyF(second)) {
    sub.Text4() = second.text;
    signText.Append(first.text);
    sub.Text2() = signText;
  } else {
    return false;
  }
  const UniString written = rest.GetText(0);
  // The search starts at the second character, and the length test keeps that start inside the
  // text. "3/F" has its slash at index 1 and sets the bit; a dash or backslash does not.
  if (written.GetCharLength() > 1 &&
      UniString::ConstructSubstring(written, 1, -1).FindChar(u'/', 0) >= 0) {
    sub.ExtraAttribute |= kSlashWritten;
  }
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 22) = {
    2, 6, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding22, &BuildSubBuilding22};

}  // namespace QV
