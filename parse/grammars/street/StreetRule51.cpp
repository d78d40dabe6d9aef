// Street rule 51: a building, then a street ("SUNSET TOWERS 12 MAIN
// STREET"). The best cut of the line into a building and a street is
// searched (TUR takes the shortest building at the front instead). The build
// hands both parts to the result set; the rule's own street value stays
// empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/RuleSupport.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The building part `building` and the street part `street` of the line;
// false when none is found. TUR: the shortest building at the front and a
// street of the first pass over the rest; elsewhere the best split that the
// building and street grammars both accept.
bool Split(const TextSegment& segment, TokenRange& building, TokenRange& street,
           GeneralParser& parser) {
  if (parser.GetCountryIndex() == Country::kTUR) {
    TextSegment rest(segment);
    TextSegment head;
    std::uint32_t pass = kStreetBothPasses;
    rest.TakeShortestPrefixOf(head, BuildingGrammar, pass, false, false);
    if (head.HasNoUnits() || rest.HasNoUnits()) return false;
    if (!rest.MatchSubGrammar7(1, true)) return false;
    building = head;
    street = rest;
    return true;
  }
  building = segment;
  street = segment;
  if (!building.MatchAllAndSort(street, BuildingGrammar, StreetGrammar, IsStreetSplitAllowed,
                                CompareSplitPairs, true)) {
    return false;
  }
  return !building.IsApostropheJoined(street);
}

bool RecognizeStreet51(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  {
    TextSegment rest(segment);
    TextSegment delivery;
    std::uint32_t pass = 1;
    rest.TakeLongestPrefixOf(delivery, DeliveryServiceGrammar, pass, true, true);
    if (!delivery.HasNoUnits()) return false;
  }
  TokenRange building, street;
  if (!Split(segment, building, street, parser)) return false;
  if (building.IsEmpty() || street.GetCount() < 2) return false;
  TextSegment asUnit = TextSegment::ConstructFromRange(street);
  if (asUnit.MatchSubGrammar8(kStreetBothPasses, true) &&
      asUnit.GetScore() > street.GetScore()) {
    return false;
  }
  const ElementHintMask hints = building.GetHintMask() | street.GetHintMask();
  const std::int32_t weight = building.GetWeight() + street.GetWeight();
  if (parser.GetCountryIndex() == Country::kCHN) {
    // A building part that ends in a sub-building is no building.
    TokenRange unit;
    std::uint32_t pass = kStreetBothPasses;
    building.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, true, false);
    if (!unit.IsEmpty()) return false;
    std::int32_t score = (asUnit.GetScore() + street.GetScore()) / 2;
    if (asUnit.GetScore() == 0 && street.GetScore() == 0) score = passValue == 2 ? 60 : 100;
    segment.AddHint(hints, weight);
    segment.SetScore(static_cast<std::int32_t>(passValue), score, score);
    return true;
  }
  segment.AddHint(hints, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet51(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState&) {
  TokenRange building, street;
  if (!Split(segment, building, street, parser)) return false;
  AddPart(results, &GrammarResultSet::BuildingList, building);
  AddStreetWithLevel(results, street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 51) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet51, &BuildStreet51};

}  // namespace QV
