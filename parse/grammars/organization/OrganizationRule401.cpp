// A name followed by an organisation word (certified lists).
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 401) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseOrganisationSuffix,
    &BuildNameAndOrganisationWord};

}  // namespace QV
