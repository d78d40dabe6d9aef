// Delivery-service rule 73: a delivery service and a sub-building after it: both go on as pieces
// of their own.
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the nested grammar.
constexpr std::uint32_t kBothPasses = 3;

bool RecognizeDelivery73(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                          std::uint32_t passValue) {
  return RecognizeDeliveryServiceAndElement(
      segment, passValue, {PieceSide::kPrefix, true, SubBuildingGrammar, kBothPasses, false});
}

bool BuildDelivery73(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  return SplitDeliveryServiceAndElement(segment, results, PieceSide::kPrefix,
                                        ElementList::kSubBuilding);
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 73) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery73,
    &BuildDelivery73};

}  // namespace QV
