// Delivery-service rule 51: a delivery service and a dependent locality after it ("PO BOX 12
// SAN JOSE"): both go on as pieces of their own.
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Cuts the longest locality off the end and requires the text before it to be one complete
// delivery service. The builder leaves the split to a shared helper, which receives the result set
// but not this rule's token.
bool RecognizeDelivery51(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                          std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment locality;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestSuffixOf(locality, LocalityGrammar, pass, false, true);
  // A locality alone is not enough: it must carry span flag 20, and text must remain in front of
  // it.
  if (locality.HasNoUnits() || rest.HasNoUnits() || !locality.HasSpanFlag20()) return false;
  TextSegment delivery;
  pass = kDeliveryFirstPass;
  rest.TakeLongestPrefixOf(delivery, DeliveryServiceGrammar, pass, false, true);
  if (delivery.HasNoUnits() || !rest.HasNoUnits()) return false;
  // The match combines both parts: weights 2 and 3 give 5, and the hint masks are joined with OR,
  // so hints from either side are kept.
  MarkDelivery(segment, passValue, 100, 60, locality.GetWeight() + delivery.GetWeight(),
               locality.GetHintMask() | delivery.GetHintMask());
  return true;
}

bool BuildDelivery51(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  return SplitLocalityAndDeliveryService(segment, results, PieceSide::kSuffix, C_LO2, 2);
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 51) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery51,
    &BuildDelivery51};

}  // namespace QV
