// Delivery-service rule 74: a delivery service at the end and a building before it.
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the nested grammar.
constexpr std::uint32_t kBothPasses = 3;

bool RecognizeDelivery74(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDeliveryServiceAndElement(
      segment, passValue, {PieceSide::kSuffix, false, BuildingGrammar, kBothPasses, false});
}

bool BuildDelivery74(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment delivery;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestSuffixOf(delivery, DeliveryServiceGrammar, pass, false, true);
  if (delivery.HasNoUnits()) return false;
  AddDeliveryPiece(results, delivery);
  AddElementPiece(results, ElementList::kBuilding, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 74) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery74,
    &BuildDelivery74};

}  // namespace QV
