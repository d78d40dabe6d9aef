// Sub-building rule 151 (no list, pass 2): the designator M and a number
// ("M 3").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts exactly two tokens, the designator M and a number, and stores each in its own text. This
// predicate holds the whole condition, and its count test comes first so that tokens 0 and 1 exist
// when they are read. The recogniser and the build both call it, so they cannot disagree on the
// shape.
bool IsDesignatorM(const TokenRange& segment) {
  return segment.GetCount() == 2 && segment.GetToken(0).matchText.EqualsAscii("M") &&
         segment.GetToken(1).digitsOnly != 0;
}

bool RecognizeSubBuilding151(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  if (!IsDesignatorM(segment)) return false;
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding151(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // The shape is tested again before the tokens are read, and a mismatch makes the build report
  // failure with the value untouched.
  if (!IsDesignatorM(segment)) return false;
  auto& sub = static_cast<SubBuildingValue&>(value);
  // The test compares matchText, but the value takes the text field of the token.
  sub.Text3() = segment.GetToken(0).text;
  sub.Text2() = segment.GetToken(1).text;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 151) = {
    2, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding151, &BuildSubBuilding151};

}  // namespace QV
