/*
 * Tests floor letters and separators, marks an accepted floor and fills its value. The build works
 * on its own copy of the segment: it strips leading number signs, then reads the remaining tokens
 * by position, the number first and the floor letter second.
 */
#include "parse/grammars/subbuilding/FloorLetterSupport.h"

#include "parse/ElementHints.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {

namespace {

constexpr std::int32_t kSlashWritten = 0x20;

}  // namespace

bool HasFloorLetter(const TokenEntry& token) {
  return token.matchText.EqualsAscii("F") || token.matchText.EqualsAscii("FL");
}

UniString TrimmedNormalizedSeparator(const TokenEntry& token) {
  UniString separator(token.normalizedTrailingSeparators);
  separator.TrimIfSpaced();
  return separator;
}

TokenRange TakeNumberSigns(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength,
                                     1);
}

void MarkFloorMatch(TokenRange& segment, std::uint32_t passValue) {
  // The second argument is a difference: a weight of 3 gets -2 and ends at 1.
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

bool HoldsAfterFirst(const UniString& text, char16_t c) {
  // "5/F" holds a slash after its first character, "/F" does not. The length test keeps the
  // substring start inside the text.
  return text.GetCharLength() > 1 && UniString::ConstructSubstring(text, 1, -1).FindChar(c, 0) >= 0;
}

bool BuildFloorLetter(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSigns(rest, workspace, parser);
  if (HoldsAfterFirst(rest.GetText(0), u'/')) sub.ExtraAttribute |= kSlashWritten;
  if (rest.GetCount() > 1) sub.Text4().Append(TokenRange::ConstructSub(rest, 1, 1).GetText(0));
  // With no token left after the signs, the number starts empty and ends up as the sign text
  // alone.
  UniString number = rest.IsEmpty() ? UniString() : TokenRange::ConstructSub(rest, 0, 1).GetText(0);
  number.Append(sign.GetText(0));
  sub.Text2() = number;
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace QV
