// Sub-building rule 153 (NZL): the level designator L and a number, or two
// numbers around a slash ("L 3", "L 3/12").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts L and a number, or L and two numbers with a slash between them, and stores the letter
// apart from the numbers. The shape test shared by recognizer and builder covers the token count,
// the letter and the first number. The slash and the third token are checked only while
// recognizing, so the builder relies on the recognizer having run first.
bool IsLevelShape(const TokenRange& segment) {
  const std::uint64_t n = segment.GetCount();
  return (n == 2 || n == 3) && segment.GetToken(0).matchText.EqualsAscii("L") &&
         segment.GetToken(1).digitsOnly != 0;
}

bool RecognizeSubBuilding153(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  if (!IsLevelShape(segment)) return false;
  // The slash is no token of its own but sits in the separators after the first number, so "L
  // 3/12" counts as three tokens: L, 3 and 12.
  if (segment.GetCount() == 3 &&
      (segment.GetToken(1).trailingSeparators.FindChar(u'/', 0) < 0 ||
       segment.GetToken(2).digitsOnly == 0)) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding153(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  if (!IsLevelShape(segment)) return false;
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text3() = segment.GetToken(0).text;
  // The tail from token 1 takes in one or both numbers, so for "L 3/12" the range covers 3 and 12
  // together.
  sub.Text2() = TokenRange::ConstructTail(segment, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 153) = {
    2, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding153, &BuildSubBuilding153};

}  // namespace QV
