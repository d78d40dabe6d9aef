// Building rule 451: (FRA) a building word, a name and a number ("RESIDENCE LES PINS
// 12"); scores 60, 20 in its pass.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"


namespace QV {
namespace {

// Cuts building words off the front and a number off the end, and takes what is left between them
// as the name. The recogniser refuses the line when a part is missing; the builder repeats both
// cuts without checking them, so it relies on the same segment having been accepted before.
bool RecognizeBuilding451(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser)) return false;
  TextSegment words(segment), name(segment);
  if (!CutLeadingBuildingWords(segment, words, name, workspace, parser)) return false;
  // The cut shortens name in place: "LES PINS 12" gives "12" to number and leaves "LES PINS".
  const TextSegment number = name.TakeLongestSuffixWhere(IsNumberSequenceSegment, workspace,
                                                         parser, kBuildingAnyLength, 1);
  // With "RESIDENCE 12" the number uses up all the text after the building word, so name is empty
  // and the line is refused.
  if (!HasCharacters(number) || name.HasNoUnits()) return false;
  if (HasMarkerAtAnEnd(name, workspace, parser)) return false;
  MarkBuildingMatch(segment, passValue, 60, 0);
  return true;
}

bool BuildBuilding451(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TextSegment words(segment), name(segment);
  CutLeadingBuildingWords(segment, words, name, workspace, parser);
  const TextSegment number = name.TakeLongestSuffixWhere(IsNumberSequenceSegment, workspace,
                                                         parser, kBuildingAnyLength, 1);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text3() = words.GetText(0);
  building.Text2() = number.GetText(0);
  building.Text1() = name.GetText(0);
  // The flag is added with OR, so bits already set in Attribute stay.
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 451) = {
    4, 1024, 3, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding451, &BuildBuilding451};

}  // namespace QV
