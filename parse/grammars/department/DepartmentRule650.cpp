// A department word at the front with more after it (certified lists).
#include "parse/grammars/department/DepartmentRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(DepartmentGrammar, 650) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseDepartmentPrefix,
    &BuildDepartmentText};

}  // namespace QV
