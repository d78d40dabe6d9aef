// Words followed by a department word ("SALES DEPARTMENT").
#include "parse/grammars/department/DepartmentRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(DepartmentGrammar, 51) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseDepartmentSuffix,
    &BuildDepartmentText};

}  // namespace QV
