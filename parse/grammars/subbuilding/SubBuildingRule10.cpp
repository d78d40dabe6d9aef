// Sub-building rule 10: a designator and two numbers joined by a full stop
// ("UNIT 3.12").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding10(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange word = TakeListedDesignator(rest, workspace, parser);
  // The count is checked here because the pair test looks only at the first two tokens and accepts
  // longer ranges. That test also accepts a single blank when no token of the same input part
  // follows, so "UNIT 3 12" can match as well as "UNIT 3.12".
  if (word.IsEmpty() || rest.GetCount() != 2 || !IsDotNumberPair(rest)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding10(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  // The cut must be the same as in the recognizer, so that exactly the two numbers are left.
  const TokenRange word = TakeListedDesignator(rest, workspace, parser);
  sub.Text3() = word.GetText(0);
  // Both numbers stay together as one text, "3.12", so no pending value is needed and the result
  // set goes unused.
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 10) = {
    1, 17, 1, 3, RULE_KIND_ANY, 1, &RecognizeSubBuilding10, &BuildSubBuilding10};

}  // namespace QV
