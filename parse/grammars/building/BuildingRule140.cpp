// Building rule 140: a building word of the marked kind, then a name. No
// trial order lists it.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a building word of the marked kind with something after it, and stores the word in Text3
// and the remainder in Text1. TakeMarkedWord shortens the segment it is given and returns the
// piece it took, so recogniser and builder both work on a copy and split alike.
TextSegment TakeMarkedWord(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsLexiconClass2000Value800Token, workspace, parser,
                                     kBuildingAnyLength, 1);
}

bool RecognizeBuilding140(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment word = TakeMarkedWord(rest, workspace, parser);
  // A marked word standing alone leaves rest empty, and a segment that starts with another kind of
  // token gives no word; both are refused.
  if (word.HasNoUnits() || rest.HasNoUnits()) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding140(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TextSegment rest(segment);
  // The call also cuts the word off rest, so rest holds the name only from here on.
  const TextSegment word = TakeMarkedWord(rest, workspace, parser);
  building.Text3() = word.GetText(0);
  building.Text1() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 140) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeBuilding140,
    &BuildBuilding140};

}  // namespace QV
