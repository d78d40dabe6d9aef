// A range that is one department word of the dictionary ("SECRETARIAT").
#include "parse/grammars/department/DepartmentRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(DepartmentGrammar, 1) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecogniseDepartmentWordMatch,
    &BuildDepartmentText};

}  // namespace QV
