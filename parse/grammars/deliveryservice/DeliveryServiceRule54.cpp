// Delivery-service rule 54: a street and the delivery service after it: both go on as pieces
// of their own.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// The longest suffix this grammar takes in pass 1, else in pass 2.
TextSegment TakeDeliveryAtEnd(TextSegment& front) {
  TextSegment delivery;
  for (std::uint32_t pass : {1u, 2u}) {
    front.TakeLongestSuffixOf(delivery, DeliveryServiceGrammar, pass, false, true);
    if (!delivery.HasNoUnits()) break;
  }
  return delivery;
}

bool RecognizeDelivery54(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                          std::uint32_t passValue) {
  TextSegment front(segment);
  const TextSegment delivery = TakeDeliveryAtEnd(front);
  if (delivery.HasNoUnits() || front.HasNoUnits()) return false;
  TextSegment street(front);
  if (!street.MatchSubGrammar7(1, true) && !street.MatchSubGrammar7(2, true)) return false;
  MarkDelivery(segment, passValue, 100, 60, 2, delivery.GetHintMask() | street.GetHintMask());
  return true;
}

bool BuildDelivery54(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment front(segment);
  AddDeliveryPiece(results, TakeDeliveryAtEnd(front));
  AddStreetPiece(results, front, 0);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 54) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery54,
    &BuildDelivery54};

}  // namespace QV
