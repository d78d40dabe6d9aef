// Building rule 201: a name, then a building word ("SUNRISE TOWER").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint32_t kBuildingWordClass = 0x2000;

bool RecognizeBuilding201(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange name(segment);
  const TokenRange word = name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                                      kBuildingAnyLength, 1);
  if (word.IsEmpty() || name.IsEmpty()) return false;
  const std::int32_t country = parser.GetCountryIndex();
  if (country != Country::kTUR && country != Country::kMYS && name.FindAnyLexiconClass(false)) {
    return false;
  }
  if (country == Country::kTUR) {
    TokenRange rest(name);
    TextSegment building;
    std::uint32_t pass = kBuildingBothPasses;
    rest.TakeLongestPrefixSegmentOf(building, BuildingGrammar, pass, false, false);
    if (HasCharacters(building)) return false;
    if (name.FindLexiconClass(kBuildingWordClass, 0, false, TokenRange::kWholeRange,
                              TokenRange::kWholeRange)) {
      return false;
    }
  }
  if (IsNameParticle(TextSegment::ConstructFromRange(name), workspace, &parser)) return false;
  MarkBuildingMatch(segment, passValue, 70, 0);
  return true;
}

bool BuildBuilding201(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TokenRange name(segment);
  const TokenRange word = name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                                      kBuildingAnyLength, 1);
  building.Text4() = word.GetText(0);
  building.Text1() = name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 201) = {
    5, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 2, &RecognizeBuilding201, &BuildBuilding201};

}  // namespace QV
