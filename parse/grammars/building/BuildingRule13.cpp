// Building rule 13: a listed building name of table 9 ("SKY TOWER"); in
// IRL its building word becomes the descriptor.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Accepts a segment found among the listed names of table 9 and stores it as the building name. A
// closing hyphen, or a street keyword at the end of a segment with a certain origin, rules it out
// before the list is asked. The builder keeps the text whole except in Ireland, where a building
// word at the end, or failing that at the start, goes into a field of its own.
constexpr std::uint32_t kStreetElementOrigin = 256;

bool RecognizeBuilding13(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  if (EndsInHyphen(segment)) return false;
  // This compares the whole flag value, so a first token that carries further origin flags skips
  // the street keyword test.
  if (segment.GetFirstToken().originFlags == kStreetElementOrigin) {
    TextSegment rest(segment);
    // The suffix is taken from a copy because the lookup and the scoring below need the full
    // segment.
    if (HasCharacters(rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser,
                                                  kBuildingAnyLength, 1))) {
      return false;
    }
  }
  if (!IsListedName9(segment)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding13(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  if (segment.GetCountryIndex() == Country::kIRL) {
    TextSegment name(segment);
    // The end is tried first: with TOWER as a building word, "SKY TOWER" gives "TOWER" in Text4
    // and "SKY" in Text1.
    const TextSegment after = name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace,
                                                          parser, kBuildingAnyLength, 1);
    if (HasCharacters(after)) {
      building.Text4() = after.GetText(0);
      building.Text1() = name.GetText(0);
      return true;
    }
    // A word found in front goes to Text3 instead of Text4, so the value still tells on which side
    // of the name it stood.
    const TextSegment before = name.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace,
                                                           parser, kBuildingAnyLength, 1);
    if (HasCharacters(before)) {
      building.Text3() = before.GetText(0);
      building.Text1() = name.GetText(0);
      return true;
    }
  }
  building.Text1() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 13) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding13, &BuildBuilding13};

}  // namespace QV
