// Building rule 180: a building word, a block letter and two numbers
// ("BLOQUE A 2 3": block A, then the floor and the door).
#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"

namespace QV {
namespace {

constexpr std::int32_t kChainWeight = 3;

// The building-word prefix taken off `rest`; the three units after it.
TextSegment TakeWord(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser,
                                     kBuildingAnyLength, 1);
}

bool RecognizeBuilding180(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment word = TakeWord(rest, workspace, parser);
  if (word.HasNoUnits() || rest.HasNoUnits() || rest.GetUnitCount() != 3) return false;
  if (rest.GetUnitToken(0).lettersOnly == 0 || rest.GetUnitMatchText(0).GetCharLength() > 1) {
    return false;
  }
  if (rest.GetUnitToken(1).digitsOnly == 0 || rest.GetUnitToken(2).digitsOnly == 0) return false;
  // The weight is set, not added to.
  segment.AddHint(D_BLDG | D_SBLDG, kChainWeight - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding180(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment word = TakeWord(rest, workspace, parser);
  building.Text2() = TextSegment::ConstructSub(rest, 0, 1).GetText(0);
  building.Text3() = word.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  AddSubBuildingPiece(results, TextSegment::ConstructSub(rest, 1, 1), kLevelUnstated);
  AddSubBuildingPiece(results, TextSegment::ConstructSub(rest, 2, 1), kLevelUnstated);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 180) = {
    5, 20, 4, 4, RULE_KIND_ANY, 1, &RecognizeBuilding180, &BuildBuilding180};

}  // namespace QV
