// An organisation word and a name, a care-of marker allowed in front
// (certified lists).
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 602) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseCareOfOrganisationPrefix,
    &BuildOrganisationName};

}  // namespace QV
