// Building rule 220 (ESP, MEX): a building word, a name, an optional number
// sign and a number ("EDIFICIO SOL 2", "TORRE NORTE # 5").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

// Splits a segment into a building word, a name, an optional number sign and a number. The word
// comes off the front, the number and then the sign off the back, and the name is what remains;
// only the sign may be empty. Both callbacks use the same Cut, the builder without testing its
// result, so it must run on an accepted segment.
struct WordFirst {
  TextSegment word, name, sign, number;
};

bool Cut(const TextSegment& segment, WordFirst& parts, ParseWorkspace* workspace,
         GeneralParser& parser) {
  // The name starts as the whole segment and shrinks with each cut, so the order counts: the sign
  // stands at the end of name only once the number is gone.
  parts.name = segment;
  parts.word = parts.name.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser,
                                                 kBuildingAnyLength, 1);
  if (parts.word.HasNoUnits() || parts.name.HasNoUnits()) return false;
  parts.number = parts.name.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser,
                                                   kBuildingAnyLength, 1);
  // "EDIFICIO 2" fails here, because the number takes all that the word left.
  if (parts.number.HasNoUnits() || parts.name.HasNoUnits()) return false;
  parts.sign = parts.name.TakeLongestSuffixWhere(IsNumberSignToken, workspace, parser,
                                                 kBuildingAnyLength, 1);
  return !parts.name.HasNoUnits();
}

bool RecognizeBuilding220(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  WordFirst parts{segment, segment, segment, segment};
  if (!Cut(segment, parts, workspace, parser)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding220(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  WordFirst parts{segment, segment, segment, segment};
  Cut(segment, parts, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  UniString number(parts.sign.GetText(0));
  // A sign that was cut off is joined to the number with one space, so "TORRE NORTE # 5" stores "#
  // 5"; without a sign Text2 is the bare number.
  if (!number.IsEmpty()) number.AppendAscii(" ");
  number.Append(parts.number.GetText(0));
  building.Text2() = number;
  // The word stands before the name and goes to Text3; rule 218, where it follows the name, uses
  // Text4.
  building.Text3() = parts.word.GetText(0);
  building.Text1() = parts.name.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 220) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding220, &BuildBuilding220};

}  // namespace QV
