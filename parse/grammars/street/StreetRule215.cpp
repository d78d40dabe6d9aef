// Street rule 215 (IDN): a street-type word, a name, a building part and a
// house number ("JL SUDIRMAN WISMA BNI 12"). The building part goes to the
// building list. A line that begins with a post-box word, or whose number
// the sub-building grammar reads, is refused.
#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Street-type and name words: a name holding one may not begin with a
// particle in pass 1.
constexpr std::uint32_t kStreetOrNameWords = WORD_STREET_TYPE | 0x40;

TextSegment CutTrailingBuilding(TextSegment& rest) {
  TextSegment building;
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(building, BuildingGrammar, pass, false, true);
  return building;
}

bool RecognizeStreet215(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (number.MatchSubGrammar8(1, false)) return false;
  if (!rest.TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  if (CutTrailingBuilding(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (passValue == 1 &&
      rest.FindLexiconClass(kStreetOrNameWords, 0, false, 0, TokenRange::kWholeRange) &&
      !rest.TakeLongestPrefixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  SetHintAndWeight(segment, number.GetHintMask() | D_ST | D_BLDG, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 0);
  return true;
}

bool BuildStreet215(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  LinkTrailingHouseNumber(rest, street, results, state);
  const TextSegment building = CutTrailingBuilding(rest);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AddPart(results, &GrammarResultSet::BuildingList, building);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 215) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet215, &BuildStreet215};

}  // namespace QV
