// Delivery-service rule 76: a building at the end and a delivery service before it.
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the nested grammar.
constexpr std::uint32_t kBothPasses = 3;

bool RecognizeDelivery76(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDeliveryServiceAndElement(
      segment, passValue, {PieceSide::kSuffix, false, BuildingGrammar, kBothPasses, true});
}

bool BuildDelivery76(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment building;
  std::uint32_t pass = kBothPasses;
  rest.TakeLongestSuffixOf(building, BuildingGrammar, pass, false, true);
  if (building.HasNoUnits()) return false;
  AddDeliveryPiece(results, rest);
  AddElementPiece(results, ElementList::kBuilding, building);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 76) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery76,
    &BuildDelivery76};

}  // namespace QV
