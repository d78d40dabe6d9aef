// Locality rule 27: a district-word locality followed by a split-word
// locality ("HAMPSTEAD LONDON"): the first is read at level 3.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality27(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment first;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(first, LocalityGrammar, pass, false, true);
  if (HasNoCharacters(first) || !first.HasSpanFlag40()) return false;
  TextSegment second(rest);
  if (!second.MatchSubGrammar9(1, true) || !rest.HasSpanFlag10()) return false;
  MarkLocalityWeighted(segment, C_LO1 | C_LO3, passValue);
  return true;
}

bool BuildLocality27(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  return BuildTwoLocalities(segment, static_cast<LocalityValue&>(value), results, 0x4, C_LO1,
                            0x1);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 27) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality27, &BuildLocality27};

}  // namespace QV
