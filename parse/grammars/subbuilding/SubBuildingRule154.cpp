// Sub-building rule 154 (BEL): the designator B and a number
// ("B 12").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a segment that starts with B and a digits-only token, then stores the letter and what
// follows it in separate text fields. The builder does not repeat the recognizer's tests, so it
// counts on being called for a segment that has passed them.
bool RecognizeSubBuilding154(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  // The count is tested first because the condition stops at the first true part, so tokens 0 and
  // 1 are read only when both exist.
  if (segment.GetCount() < 2 || !segment.GetToken(0).matchText.EqualsAscii("B") ||
      segment.GetToken(1).digitsOnly == 0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding154(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // An empty segment counts as built and leaves the value's texts untouched.
  if (segment.IsEmpty()) return true;
  sub.Text3() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  // Everything after the letter goes here, not just token 1.
  sub.Text2() = TokenRange::ConstructTail(segment, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 154) = {
    2, 5, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding154, &BuildSubBuilding154};

}  // namespace QV
