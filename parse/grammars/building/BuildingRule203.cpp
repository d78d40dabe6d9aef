// Building rule 203: a building word, a name and a building word
// ("EDIFICIO SOL TOWER"). No country lists it.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

// Matches a line with a building word at each end and a digit-free name between them. The
// recognizer peels the front and then the back off one shrinking range, so that what is left is
// the name. The builder starts again from the whole segment and peels off only the back.
constexpr std::uint64_t kWordTokens = 3;

bool RecognizeBuilding203(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange middle(segment);
  const TokenRange front =
      middle.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kWordTokens, 1);
  if (front.IsEmpty()) return false;
  const TokenRange back =
      middle.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser, kWordTokens, 1);
  // The back is cut from what the front left, so one word cannot serve as both ends. With nothing
  // left between them there is no name, and the rule fails.
  if (back.IsEmpty() || middle.IsEmpty()) return false;
  if (middle.GetJoinedToken().hasDigits != 0) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding203(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TokenRange name(segment);
  // For EDIFICIO SOL TOWER this puts TOWER in back and leaves EDIFICIO SOL in name.
  const TokenRange back =
      name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser, kWordTokens, 1);
  building.Text4() = back.GetText(0);
  // The leading building word stays in the name.
  building.Text1() = name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 203) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeBuilding203,
    &BuildBuilding203};

}  // namespace QV
