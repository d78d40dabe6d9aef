// Sub-building rule 156 (ARG): the designator P and a number
// ("P 12").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a segment that starts with P and a digits-only token and stores the letter and the tail
// separately. Unlike rule 152 it does not look for a building, so its match is marked as a plain
// sub-building. The builder trusts the recognizer's tests and does not repeat them.
bool RecognizeSubBuilding156(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  // The order matters: a segment of one token fails on the count before token 1 is read.
  if (segment.GetCount() < 2 || !segment.GetToken(0).matchText.EqualsAscii("P") ||
      segment.GetToken(1).digitsOnly == 0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding156(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // An empty segment is reported as built, with no text set.
  if (segment.IsEmpty()) return true;
  sub.Text3() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  // For "P 12" the tail is just 12; further tokens would be part of it too.
  sub.Text2() = TokenRange::ConstructTail(segment, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 156) = {
    2, 10, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding156, &BuildSubBuilding156};

}  // namespace QV
