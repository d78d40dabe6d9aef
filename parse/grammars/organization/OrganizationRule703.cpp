// A department of an organisation opened by a department word
// ("ABTEILUNG EINKAUF").
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

namespace {

bool BuildOrganization703(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  OrganizationDepartment(static_cast<OrganizationValue&>(token)) = segment.GetText(kTextAsWritten);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 703) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseDepartmentWord,
    &BuildOrganization703};

}  // namespace QV
