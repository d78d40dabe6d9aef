// Sub-building rule 730 (NZL): the shortest sub-building designation and a
// second one after it; each becomes a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Recognizer and builder both cut through this helper, so they split a segment at the same place.
// The prefix ends up in `unit`, and `rest` keeps what follows it.
void TakeShortestUnit(TextSegment& rest, TextSegment& unit) {
  unit.AssignRange(rest);
  unit.Clear();
  std::uint32_t passFlags = 1;
  rest.TakeShortestPrefixOf(unit, SubBuildingGrammar, passFlags, false, true);
}

bool RecognizeSubBuilding730(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), first(segment);
  rest = segment;
  TakeShortestUnit(rest, first);
  // An empty first part means no designation opens the segment; an empty remainder means a single
  // designation used it up. Either way there is no pair.
  if (first.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment second(rest);
  if (!second.MatchSubGrammar8(1, true)) return false;
  AddJointMark(segment, passValue, first, second);
  return true;
}

// The rule's own value stays untouched, because the result is the two pending values, queued in
// text order. It answers true even if the list had no room for them.
bool BuildSubBuilding730(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TextSegment rest(segment), first(segment);
  rest = segment;
  // The cut is repeated without a check, relying on the recognizer having accepted this segment.
  TakeShortestUnit(rest, first);
  AddPendingSubBuilding(results, first);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 730) = {
    4, 1024, 4, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding730, &BuildSubBuilding730};

}  // namespace QV
