// Building rule 503: a building word and a number sequence ("BATIMENT 1.2"); named by
// no standard list.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"


namespace QV {
namespace {

// Accepts building words followed by a number sequence that uses up the rest of the line. The
// recogniser throws its cuts away after marking the segment; the shared BuildWordAndNumber fills
// in the value.
bool RecognizeBuilding503(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment words(segment), rest(segment);
  if (!CutLeadingBuildingWords(segment, words, rest, workspace, parser)) return false;
  const TextSegment numbers = rest.TakeLongestPrefixWhere(IsNumberSequenceSegment, workspace,
                                                          parser, kBuildingAnyLength, 1);
  // Text left after the numbers refuses the line: "BATIMENT 12 NORD" would leave "NORD" in rest.
  if (!HasCharacters(numbers) || !rest.HasNoUnits()) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 503) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding503, &BuildWordAndNumber};

}  // namespace QV
