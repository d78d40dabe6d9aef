// A known organisation name of keyword table 15.
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 20) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecogniseOrganisationNameKey,
    &BuildOrganisationName};

}  // namespace QV
