/*
 * Recognizes a block written as a letter, numbers and a building word, and stores its full text as
 * the building's name. The caller fixes the token count, so one recognizer serves several line
 * lengths. The builder does no checks of its own and relies on the recognizer having accepted the
 * range.
 */
#include "parse/grammars/building/LetteredBlockSupport.h"

#include "parse/GeneralParser.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {

bool RecognizeLetterNumbersBuildingWord(TextSegment& segment, ParseWorkspace* workspace,
                                        GeneralParser& parser, std::uint32_t passValue,
                                        std::uint64_t tokens) {
  TokenRange range(segment);
  if (range.GetCount() != tokens || range.GetFirstToken().singleLetter == 0) return false;
  const TokenRange word = range.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                                       kBuildingAnyLength, 1);
  // The cut must have taken exactly one token. With `tokens` 3, a building word spanning two
  // tokens leaves 1 instead of 2 and is refused.
  if (word.IsEmpty() || range.IsEmpty() || range.GetCount() != tokens - 1) return false;
  // Token 0 is the letter already checked. With `tokens` 2 the loop does not run; with 3 it tests
  // one number.
  for (std::uint64_t i = 1; i < range.GetCount(); ++i) {
    if (range.GetToken(i).digitsOnly == 0) return false;
  }
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

bool BuildLetteredBlockName(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  // The cast is unchecked, so the rule must be run with a BuildingValue.
  auto& building = static_cast<BuildingValue&>(value);
  building.Text1() = TokenRange(segment).GetText(0);
  return true;
}

}  // namespace QV
