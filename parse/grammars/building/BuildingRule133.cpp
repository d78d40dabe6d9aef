// Building rule 133: a block word or code, a number and a building word
// ("C 12 TOWER").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/LetteredBlockSupport.h"

namespace QV {
namespace {

// Accepts exactly three tokens, a block word or code, a number and a building word, and leaves the
// filling of the value to the shared BuildLetteredBlockName.
constexpr std::uint32_t kCodeChars = 2;

bool RecognizeBuilding133(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  // The word is cut from a separate range, so the segment is still whole when it is scored.
  TokenRange range(segment);
  if (range.IsEmpty()) return false;
  const TokenEntry& first = range.GetFirstToken();
  // A token of letters passes at any length; another one needs a match text of exactly two
  // characters, so "A1" passes and "A12" does not.
  if (first.lettersOnly == 0 && first.matchText.GetCharLength() != kCodeChars) return false;
  if (range.GetCount() != 3) return false;
  const TokenRange word = range.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                                       kBuildingAnyLength, 1);
  // Two tokens left out of three means that the word took exactly one.
  if (word.IsEmpty() || range.GetCount() != 2) return false;
  if (range.GetToken(1).digitsOnly == 0) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 133) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding133,
    &BuildLetteredBlockName};

}  // namespace QV
