// Building rule 215: a name, a building word, an optional number sign and a
// number ("SUNRISE TOWER 2", "SUNRISE TOWER #2").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"
#include "text/CharClass.h"

namespace QV {
namespace {

// Matches a line that ends in a digits-only token by reading it backwards: the number, a sign if
// there is one, the building word, and the name as what remains. Only the recognizer is defined
// here; the rule entry names BuildNameWordAndNumber as the builder.
constexpr std::uint64_t kWordTokens = 3;
constexpr std::uint64_t kSignTokens = 2;
constexpr std::uint32_t kDigitClass = 0x80000;

bool RecognizeBuilding215(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange name(segment);
  const std::uint64_t n = name.GetCount();
  // The count test comes first because n is unsigned: below 2, n - 2 on the next line would wrap
  // around.
  if (n < 2 || name.GetToken(n - 1).digitsOnly == 0) return false;
  // A comma right before the number refuses the line, as in "SUNRISE TOWER, 2".
  if (name.GetToken(n - 2).normalizedTrailingSeparators.FindChar(u',', 0) >= 0) return false;
  name.DropBack(1);
  // The result is dropped because the sign is optional; the call matters for taking it off the end
  // of name, where the building word must stand next.
  name.TakeLongestSuffixWhere(IsNumberSignToken, workspace, parser, kSignTokens, 1);
  const TokenRange word =
      name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser, kWordTokens, 1);
  if (word.IsEmpty() || name.IsEmpty()) return false;
  if ((name.GetText(0).GetClassFlags() & kDigitClass) != 0) return false;
  MarkBuildingMatch(segment, passValue, 65, 35);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 215) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeBuilding215,
    &BuildNameWordAndNumber};

}  // namespace QV
