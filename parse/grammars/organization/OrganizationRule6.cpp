// A range holding an organisation word and no street-type word.
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

namespace {

bool RecogniseOrganization6(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                            std::uint32_t passValue) {
  const TokenRange copy(segment);
  // Both searches cover the whole range, so the position of the organisation word does not matter,
  // and a word that belongs to both classes refuses the range.
  if (!copy.FindLexiconClass(0x100, 0, false, TokenRange::kWholeRange, TokenRange::kWholeRange) ||
      copy.FindLexiconClass(0x800, 0, false, TokenRange::kWholeRange, TokenRange::kWholeRange)) {
    return false;
  }
  // Adds 1 to the weight already there, where MarkOrganization would bring it to 1.
  segment.AddHint(R_ORG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 6) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseOrganization6,
    &BuildOrganisationName};

}  // namespace QV
