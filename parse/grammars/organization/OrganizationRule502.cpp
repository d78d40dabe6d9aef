// A Canadian organisation word and a name without street, building,
// sub-building or delivery words.
#include "parse/grammars/organization/OrganizationRuleSupport.h"

namespace QV {

namespace {

bool RecogniseOrganization502(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&, std::uint32_t passValue) {
  // The word is cut before the search below, so a class that the organisation word itself also
  // carries does not refuse the range.
  const TextSegment word = TakeOrganisationPrefix(segment, workspace, parser);
  if (!HasText(word) || !HasText(segment)) return false;
  // One hit of these classes anywhere in the name is enough to refuse it. The builder repeats the
  // front cut to fill the descriptor.
  for (std::uint32_t wordClass : {0x800u, 0x2000u, 0x4000u, 0x400u}) {
    if (segment.FindLexiconClass(wordClass, 0, false, TokenRange::kWholeRange,
                                 TokenRange::kWholeRange)) {
      return false;
    }
  }
  MarkOrganization(segment, passValue, R_ORG, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(OrganizationGrammar, 502) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseOrganization502,
    &BuildNameAndDescriptorPrefix};

}  // namespace QV
