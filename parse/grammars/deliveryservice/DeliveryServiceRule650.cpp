// Delivery-service rule 650: a delivery service first and a rest that belongs to no element
// (second pass).
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery650(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDeliveryServiceAndResidue(segment, passValue, PieceSide::kPrefix, true);
}

bool BuildDelivery650(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  return SplitDeliveryServiceAndElement(segment, results, PieceSide::kPrefix,
                                        ElementList::kResidue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 650) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery650,
    &BuildDelivery650};

}  // namespace QV
