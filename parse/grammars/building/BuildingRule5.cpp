// Building rule 5: a number, an optional name and a trailing building word
// ("12 SUNSET TOWERS").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

// Cuts `s` into number, the name between, and the building word; false
// when a part that must be there is missing.
bool Cut(TextSegment& s, TextSegment& number, TextSegment& word, ParseWorkspace* workspace,
         GeneralParser& parser) {
  number = s.TakeLongestPrefixWhere(IsNumberSequenceSegment, workspace, parser,
                                    kBuildingAnyLength, 1);
  if (!HasCharacters(number) || !HasCharacters(s)) return false;
  word = s.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser, kBuildingAnyLength,
                                  1);
  return HasCharacters(word);
}

bool RecognizeBuilding5(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment s(segment), number, word;
  if (!Cut(s, number, word, workspace, parser)) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

bool BuildBuilding5(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TextSegment name(segment), number, word;
  Cut(name, number, word, workspace, parser);
  building.Text2() = number.GetText(0);
  building.Text4() = word.GetText(0);
  building.Text1() = name.GetText(0);
  building.Attribute |= kBuildingNumberFirst;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 5) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding5,
    &BuildBuilding5};

}  // namespace QV
