// Building rule 2: a building word and one or two letters ("BLOCK B").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding2(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment word = rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace,
                                                       parser, kBuildingAnyLength, 1);
  if (!HasCharacters(word) || !HasCharacters(rest) || rest.GetUnitCount() != 1) return false;
  const TokenEntry& letters = rest.GetUnitToken(0);
  if (letters.lettersOnly == 0) return false;
  const std::uint32_t length = letters.text.GetCharLength();
  if (length > 2) return false;
  if (length == 2 && HasLexiconWordOrDigits(rest)) return false;
  if (length >= 2 && IsNameParticle(rest, workspace, &parser)) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

}  // namespace

// Rules 2 and 3 build alike: the word in front, the rest as the number.
bool BuildBuildingWordAndDesignator(TextSegment& segment, ParseToken& value,
                                    GrammarBuildContext*, GrammarResultSet*,
                                    ParseWorkspace* workspace, GeneralParser& parser,
                                    GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment word = rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace,
                                                       parser, kBuildingAnyLength, 1);
  building.Text3() = word.GetText(0);
  building.Text2() = rest.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 2) = {
    4, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1, &RecognizeBuilding2,
    &BuildBuildingWordAndDesignator};

}  // namespace QV
