// A British department word before a box number ("SALES DEPARTMENT 12").
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/department/DepartmentRuleSupport.h"

namespace QV {

namespace {

bool RecogniseDepartment52(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                           GrammarRunState&, std::uint32_t passValue) {
  // The cuts run on a copy, so the marks go on the whole range, number included.
  TextSegment rest(segment);
  if (rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  // The number has to come off first, since this cut looks only at the end of rest. With "SALES
  // DEPARTMENT 12", cutting "12" and then "DEPARTMENT" leaves "SALES"; an empty remainder fails.
  if (TakeDepartmentSuffix(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) {
    return false;
  }
  MarkDepartment(segment, passValue, 50);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DepartmentGrammar, 52) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseDepartment52,
    &BuildDepartmentText};

}  // namespace QV
