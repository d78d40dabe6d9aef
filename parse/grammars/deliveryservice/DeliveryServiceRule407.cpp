// Delivery-service rule 407: a building and the delivery service after it (certified lists).
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the nested grammar.
constexpr std::uint32_t kBothPasses = 3;

bool RecognizeDelivery407(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                          std::uint32_t passValue) {
  return RecognizeDeliveryServiceAndElement(
      segment, passValue, {PieceSide::kSuffix, true, BuildingGrammar, kBothPasses, false});
}

bool BuildDelivery407(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  return SplitDeliveryServiceAndElement(segment, results, PieceSide::kSuffix,
                                        ElementList::kBuilding);
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 407) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery407,
    &BuildDelivery407};

}  // namespace QV
