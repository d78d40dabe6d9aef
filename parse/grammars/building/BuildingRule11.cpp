// Building rule 11: a number followed by a building word ("5 BLOK").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

// Recognises a number sequence followed by a building word that runs to the end, as in "5 BLOK",
// and stores the number in Text2 and the word in Text3. The builder takes only the number off
// again and treats whatever is left as the word, which holds because the recogniser lets nothing
// follow the word.
bool RecognizeBuilding11(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  const TextSegment number = segment.TakeLongestPrefixWhere(IsNumberSequenceSegment, workspace,
                                                            parser, kBuildingAnyLength, 1);
  // Both halves need characters: "5" alone leaves nothing for the word, and "BLOK" alone gives no
  // number.
  if (!HasCharacters(number) || !HasCharacters(segment)) return false;
  const TextSegment word = segment.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace,
                                                          parser, kBuildingAnyLength, 1);
  if (!HasCharacters(word) || !segment.HasNoUnits()) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

bool BuildBuilding11(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  // The number is cut from a copy, so the segment keeps its tokens. With "5 BLOK" number becomes
  // "5" and rest shrinks to "BLOK".
  TextSegment rest(segment);
  const TextSegment number = rest.TakeLongestPrefixWhere(IsNumberSequenceSegment, workspace,
                                                         parser, kBuildingAnyLength, 1);
  building.Text2() = number.GetText(0);
  // The building word goes to the pre-descriptor although it follows.
  building.Text3() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 11) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding11,
    &BuildBuilding11};

}  // namespace QV
