// Building rule 116 (ARE, ISR): a name and one building word ("AL REEM
// TOWER").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// Accepts a name that ends in a building word, storing the word in Text4 and the name in Text1.
// Cut reports only whether a word was found at the end, so the recogniser adds the demands on the
// name and on the length of the word. The builder repeats the cut without them.
bool Cut(const TextSegment& segment, TextSegment& name, TextSegment& word,
         ParseWorkspace* workspace, GeneralParser& parser) {
  name = segment;
  word = name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                     kBuildingAnyLength, 1);
  return !word.HasNoUnits();
}

bool RecognizeBuilding116(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() < 2) return false;
  TextSegment name(segment), word(segment);
  if (!Cut(segment, name, word, workspace, parser)) return false;
  // Cut succeeds even when the word fills the whole segment, so the empty name has to be caught
  // here. A word whose match text is a single character does not count either.
  if (word.CopyMatchText().GetCharLength() == 1 || name.HasNoUnits()) return false;
  // The longest run of building words is already off the end, so this concerns words further
  // forward. With TOWER and COURT as building words, "TOWER REEM COURT" keeps "TOWER REEM" as its
  // name and is refused.
  if (!IsBareBuildingName(name) || HasBuildingWord(name)) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

bool BuildBuilding116(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TextSegment name(segment), word(segment);
  Cut(segment, name, word, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text4() = word.GetText(0);
  building.Text1() = name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 116) = {
    3, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding116, &BuildBuilding116};

}  // namespace QV
