// A department word at the front with more after it ("DEPARTMENT OF
// SALES"), no sub-building at the front.
#include "parse/grammars/department/DepartmentRuleSupport.h"

namespace QV {

namespace {

bool RecogniseDepartment50(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                           GrammarRunState& state, std::uint32_t passValue) {
  TextSegment probe(segment);
  TextSegment unit;
  std::uint32_t pass = 1;
  probe.TakeShortestPrefixOf(unit, SubBuildingGrammar, pass, false, false);
  if (!unit.HasNoUnits()) return false;
  return RecogniseDepartmentPrefix(segment, workspace, parser, state, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DepartmentGrammar, 50) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseDepartment50,
    &BuildDepartmentText};

}  // namespace QV
