// Sub-building rule 155 (AUS): a one-letter designator and a number
// ("B 123", "S 1234"); a four-digit number only after S.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts exactly two tokens, a single letter and a number, and narrows them by number length,
// separator and inner punctuation. All of these tests are in the recognizer; the builder only
// splits the letter from the tail, so it depends on the recognizer having accepted the segment.
constexpr std::uint32_t kLongNumberChars = 4;

bool RecognizeSubBuilding155(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  // Either span flag rules the segment out before its tokens are looked at.
  if (segment.HasSpanFlag200() || segment.HasSpanFlag400()) return false;
  if (segment.GetCount() != 2) return false;
  const TokenEntry& letter = segment.GetToken(0);
  const TokenEntry& number = segment.GetToken(1);
  if (letter.matchText.GetCharLength() != 1 || letter.lettersOnly == 0 || number.digitsOnly == 0) {
    return false;
  }
  // Only a length of exactly four is restricted: "S 1234" passes, "B 1234" fails and "B 123"
  // passes whatever the letter.
  if (number.text.GetCharLength() == kLongNumberChars && !letter.lookupText.EqualsAscii("S")) {
    return false;
  }
  // Whatever is left of the separator after trimming, such as a dot, breaks the match.
  if (!TrimmedSeparator(letter).IsEmpty()) return false;
  // This looks inside the number token itself, while the test above covers what stands between the
  // two tokens.
  if (number.matchText.FindChar(u'/', 0) >= 0 || number.matchText.FindChar(u'-', 0) >= 0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding155(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // With no tokens there is nothing to split, and the value stays as it was.
  if (segment.IsEmpty()) return true;
  sub.Text3() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  sub.Text2() = TokenRange::ConstructTail(segment, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 155) = {
    2, 6, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding155, &BuildSubBuilding155};

}  // namespace QV
