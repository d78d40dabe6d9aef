// Locality rule 26: two split-word localities in one segment, nothing
// between them.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality26(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment first, second;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(first, LocalityGrammar, pass, false, true);
  if (HasNoCharacters(first) || !first.HasSpanFlag10()) return false;
  pass = 1;
  rest.TakeLongestSuffixOf(second, LocalityGrammar, pass, false, true);
  if (!HasNoCharacters(rest) || HasNoCharacters(second) || !second.HasSpanFlag10()) return false;
  MarkLocalityWeighted(segment, C_LO1, passValue);
  return true;
}

bool BuildLocality26(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  return BuildTwoLocalities(segment, static_cast<LocalityValue&>(value), results, 0x1, C_LO2,
                            0x2);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 26) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality26, &BuildLocality26};

}  // namespace QV
