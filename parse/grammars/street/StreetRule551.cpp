// Street rule 551 (CAN, second pass): house number, name and a trailing
// plain number, perhaps after a post-box word ("12 MAIN 45", "12 MAIN BOX
// 45"), then an optional rural-location phrase (a second street of level
// 2). The post-box word with the number, or the number alone, becomes a
// delivery-service value. A name ending in a street type, or naming a road
// by its number, is refused: the number is then a unit or the road's name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/NumberedRoadNames.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet551(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (CutLeadingHouseNumber(rest, true, 1).HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (!rest.TakeLongestSuffixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // A number after a road named by it (RANGE ROAD 232) is the road's name;
  // one after a street type (KATHY STREET 570) is a unit, which rule 553
  // reads. Neither is a box number.
  if (EndsInNumberedRoad(rest, workspace, parser) ||
      IsStreetKeywordToken(TextSegment::ConstructSub(rest, rest.GetUnitCount() - 1, 1), workspace,
                           &parser)) {
    return false;
  }
  TextSegment delivery;
  std::uint32_t pass = 1;
  rest.TakeShortestSuffixOf(delivery, DeliveryServiceGrammar, pass, true, true);
  if (!delivery.HasNoUnits()) return false;
  MarkStreetDirect(segment, D_DS | D_ST | D_NR, 2, passValue, 100);
  return true;
}

bool BuildStreet551(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  const TextSegment number = CutLeadingHouseNumber(rest, true, 1);
  const TextSegment box =
      rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, kStreetAnyUnits, 1);
  TextSegment word =
      rest.TakeLongestSuffixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1);
  if (word.HasNoUnits()) {
    word = box;
  } else {
    word.AppendAdjacent(box);
  }
  AddDeliveryServicePart(results, word);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 551) = {
    5, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet551, &BuildStreet551};

}  // namespace QV
