// An organisation word and a name after it, the range not ending in one
// ("LIMITED ACME").
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

namespace {

bool RecogniseOrganization2(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment probe(segment);
  if (!TakeOrganisationSuffix(probe, workspace, parser).HasNoUnits()) return false;
  const TextSegment word = TakeOrganisationPrefix(segment, workspace, parser);
  if (IsStreetKeywordToken(segment, workspace, &parser)) return false;
  if (!HasText(word) || !HasText(segment)) return false;
  MarkOrganization(segment, passValue, R_ORG, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 2) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseOrganization2,
    &BuildNameAndDescriptorPrefix};

}  // namespace QV
