// A recipient's function: the range is one function word of the dictionary
// ("MANAGER").
#include "parse/grammars/function/FunctionRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(FunctionGrammar, 601) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecogniseFunctionWord, &BuildFunctionText};

}  // namespace QV
