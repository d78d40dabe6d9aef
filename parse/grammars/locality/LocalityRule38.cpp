// Locality rule 38: a British locality that is one dictionary word of the
// locality class with value bit 0x400, and nothing else.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality38(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment word = rest.TakeLongestPrefixWhere(&IsLexiconClass20000Value400Token, workspace,
                                                       parser, kLocalityAnyUnits, 1);
  if (HasNoCharacters(word) || !HasNoCharacters(rest)) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 38) = {
    4, 8, 1, 4, RULE_KIND_ANY, 1, &RecognizeLocality38, &BuildNameAtLevel<0x1>};

}  // namespace QV
