// Delivery-service rule 49: a delivery service and the locality after it ("APARTADO 123
// SAN JOSE").
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Matches a delivery service followed by a locality through the shared recognizer, then has the
// builder search for both parts again and add each as its own result piece, leaving its own token
// unfilled.
bool RecognizeDelivery49(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDeliveryServiceAndElement(
      segment, passValue, {PieceSide::kPrefix, true, LocalityGrammar, kDeliveryFirstPass, true});
}

bool BuildDelivery49(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment locality;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestSuffixOf(locality, LocalityGrammar, pass, false, true);
  TextSegment delivery;
  // Reset so that the second search starts from the same pass value, whatever the first call did
  // with the variable.
  pass = kDeliveryFirstPass;
  rest.TakeLongestPrefixOf(delivery, DeliveryServiceGrammar, pass, false, true);
  // The locality was cut off first, but the pieces are added in text order: APARTADO 123, then SAN
  // JOSE.
  AddDeliveryPiece(results, delivery);
  AddElementPiece(results, ElementList::kLocality, locality);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 49) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery49,
    &BuildDelivery49};

}  // namespace QV
