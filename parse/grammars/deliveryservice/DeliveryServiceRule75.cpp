// Delivery-service rule 75: a street, a building and the delivery service after them: all
// three go on as pieces of their own.
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the nested grammar.
constexpr std::uint32_t kBothPasses = 3;

bool RecognizeDelivery75(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                          std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment delivery;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestSuffixOf(delivery, DeliveryServiceGrammar, pass, false, false);
  if (delivery.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment building;
  pass = kBothPasses;
  rest.TakeLongestSuffixOf(building, BuildingGrammar, pass, false, true);
  if (building.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!rest.TestSubGrammar7(kBothPasses, false)) return false;
  MarkDelivery(segment, passValue, 100, 60, delivery.GetWeight() + building.GetWeight() + 1,
               delivery.GetHintMask() | building.GetHintMask() | D_ST);
  return true;
}

bool BuildDelivery75(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment delivery;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestSuffixOf(delivery, DeliveryServiceGrammar, pass, false, true);
  TextSegment building;
  pass = kBothPasses;
  rest.TakeLongestSuffixOf(building, BuildingGrammar, pass, false, true);
  AddDeliveryPiece(results, delivery);
  AddElementPiece(results, ElementList::kBuilding, building);
  AddStreetPiece(results, rest, 0);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 75) = {
    5, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery75,
    &BuildDelivery75};

}  // namespace QV
