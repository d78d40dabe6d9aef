// Building rule 25 (ARE, CHN, IND, VCT): a sub-building, a name and a
// trailing building word ("FLAT 3 SUNRISE APARTMENTS"); the sub-building
// and the named building go on as values of their own.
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

// The sub-building in front, and the name and building word after it;
// false unless the unit, the name and the word all hold characters.
bool Cut(const TextSegment& segment, TextSegment& unit, TextSegment& rest,
         ParseWorkspace* workspace, GeneralParser& parser) {
  rest = segment;
  TakeGrammarPrefix(rest, unit, SubBuildingGrammar, kBuildingBothPasses);
  TextSegment name(rest);
  name = rest;
  const TextSegment word = name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                                       kBuildingAnyLength, 1);
  return HasCharacters(unit) && HasCharacters(word) && HasCharacters(name);
}

bool RecognizeBuilding25(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment unit(segment), rest(segment);
  if (!Cut(segment, unit, rest, workspace, parser)) return false;
  segment.AddHint(unit.GetHintMask() | D_BLDG, unit.GetWeight() + rest.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding25(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  TextSegment unit(segment), rest(segment);
  if (!Cut(segment, unit, rest, workspace, parser)) return false;
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 25) = {
    1, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding25, &BuildBuilding25};

}  // namespace QV
