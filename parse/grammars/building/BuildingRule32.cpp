// Building rule 32: one word unit that starts with a block letter, then a
// building word ("A BLOK", "A12 BLOK").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/LetteredBlockSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding32(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetFirstToken().singleLetter == 0) return false;
  TextSegment rest(segment);
  const TextSegment word = rest.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                                       kBuildingAnyLength, 1);
  if (!HasCharacters(word) || rest.HasNoUnits() || rest.GetUnitCount() > 1) return false;
  if (rest.GetFirstToken().matchText.GetCharLength() > 1 &&
      IsNameParticle(rest, workspace, &parser)) {
    return false;
  }
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 32) = {
    4, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1, &RecognizeBuilding32,
    &BuildLetteredBlockName};

}  // namespace QV
