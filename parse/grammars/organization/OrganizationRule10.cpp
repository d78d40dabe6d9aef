// A range that is one organisation word ("LIMITED").
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

namespace {

bool RecogniseOrganization10(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&, std::uint32_t passValue) {
  // The range is tested whole and nothing is cut, which covers the lone word that
  // RecogniseOrganisationSuffix refuses for want of a name before it.
  if (!IsLexiconClass100Token(segment, workspace, &parser)) return false;
  MarkOrganization(segment, passValue, R_ORG, 60);
  return true;
}

bool BuildOrganization10(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // Only the word is filled; the name is left alone, as there is no other text for it.
  OrganizationWord(static_cast<OrganizationValue&>(token)) = segment.GetText(kTextAsWritten);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 10) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseOrganization10,
    &BuildOrganization10};

}  // namespace QV
