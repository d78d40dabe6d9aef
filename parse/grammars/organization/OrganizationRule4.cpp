// An organisation word inside the range, neither first nor last.
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

namespace {

bool RecogniseOrganization4(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment word(segment);
  // A unit is dropped before each try, so a word starting at the very front is passed over. A LTD
  // B stops with LTD cut and B left and is accepted; A B LTD leaves nothing after LTD and is
  // refused.
  while (segment.GetUnitCount() > 1) {
    segment.DropFrontUnits(1);
    word = TakeOrganisationPrefix(segment, workspace, parser);
    if (HasText(word)) break;
  }
  if (!HasText(word) || !HasText(segment)) return false;
  MarkOrganization(segment, passValue, R_ORG, 40);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 4) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseOrganization4,
    &BuildOrganisationName};

}  // namespace QV
