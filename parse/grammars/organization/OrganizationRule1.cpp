// A name followed by an organisation word ("ACME LTD"); an organisation
// word after "&" stays in the name.
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

namespace {

bool BuildOrganization1(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& value = static_cast<OrganizationValue&>(token);
  TextSegment copy(segment);
  const TextSegment word = TakeOrganisationSuffix(copy, workspace, parser);
  // In SMITH & CO, with CO an organisation word, the separators after SMITH hold the ampersand, so
  // the whole text becomes the name and the word is not set; ACME LTD gives name ACME and word
  // LTD. The emptiness test comes first because the last unit is read by index.
  if (!copy.HasNoUnits() &&
      copy.GetUnitToken(copy.GetUnitCount() - 1).trailingSeparators.FindChar(u'&', 0) >= 0) {
    OrganizationName(value) = segment.GetText(kTextAsWritten);
    return true;
  }
  OrganizationName(value) = copy.GetText(kTextAsWritten);
  OrganizationWord(value) = word.GetText(kTextAsWritten);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 1) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseOrganisationSuffix,
    &BuildOrganization1};

}  // namespace QV
