// Building rule 3: a building word and one unit of digits and letters
// ("HAUS 1A").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding3(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment word = rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace,
                                                       parser, kBuildingAnyLength, 1);
  if (!HasCharacters(word) || rest.GetUnitToken(0).digitsAndLettersOnly == 0) return false;
  rest.DropFrontUnits(1);
  if (!rest.HasNoUnits()) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 3) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding3,
    &BuildBuildingWordAndDesignator};

}  // namespace QV
