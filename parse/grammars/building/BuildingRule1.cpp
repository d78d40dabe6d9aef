// Building rule 1: a building word, an optional number marker and a number
// ("BLOCK 12", "BLDG NO 4").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

// Cuts the segment from the front into word, marker and number, each cut shortening rest. "BLDG NO
// 4" gives BLDG, NO and 4; the match holds only if nothing is left over.
bool RecognizeBuilding1(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange word = rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser,
                                                      kBuildingAnyLength, 1);
  if (word.IsEmpty() || rest.IsEmpty()) return false;
  // The result is dropped because the marker is optional; the call matters for moving rest past
  // it. A word and marker with no number, such as "BLDG NO", fail on the next check.
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kBuildingAnyLength, 1);
  if (rest.IsEmpty()) return false;
  const TokenRange number = rest.TakeLongestPrefixWhere(IsNumberSequenceSegment, workspace,
                                                        parser, kBuildingAnyLength, 1);
  if (!HasCharacters(number) || !rest.IsEmpty()) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

// Repeats the recogniser's first cut with the same predicate and limits, so the word ends at the
// same token. The remainder is stored uncut: for "BLDG NO 4" Text3 is "BLDG" and Text2 is "NO 4",
// marker included.
bool BuildBuilding1(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TokenRange rest(segment);
  const TokenRange word = rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser,
                                                      kBuildingAnyLength, 1);
  building.Text3() = word.GetText(0);
  building.Text2() = rest.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 1) = {
    3, 20, 1, 4, RULE_KIND_ANY, 1, &RecognizeBuilding1, &BuildBuilding1};

}  // namespace QV
