// An organisation word and a name after it (certified lists); the build
// reads the word at the back.
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

namespace {

bool RecogniseOrganization402(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&, std::uint32_t passValue) {
  // Unlike in rule 2, an organisation word at the end does not refuse the range, nor does a street
  // keyword in place of the name.
  const TextSegment word = TakeOrganisationPrefix(segment, workspace, parser);
  if (!HasText(word) || !HasText(segment)) return false;
  MarkOrganization(segment, passValue, R_ORG, 60);
  return true;
}

bool BuildOrganization402(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& value = static_cast<OrganizationValue&>(token);
  TextSegment rest(segment);
  // The cut is made at the other end from recognition. With LTD and INC as organisation words, LTD
  // ACME INC gives name LTD ACME and descriptor INC, while LTD ACME has nothing to cut and goes
  // into the name whole.
  const TextSegment word = TakeOrganisationSuffix(rest, workspace, parser);
  OrganizationName(value) = rest.GetText(kTextAsWritten);
  OrganizationDescriptor(value) = word.GetText(kTextAsWritten);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 402) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseOrganization402,
    &BuildOrganization402};

}  // namespace QV
