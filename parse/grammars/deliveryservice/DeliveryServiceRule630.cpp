// Delivery-service rule 630: a delivery service at the end and an organisation before it.
#include "parse/grammars/deliveryservice/DeliveryElementSplit.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the nested grammar.
constexpr std::uint32_t kBothPasses = 3;

bool RecognizeDelivery630(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDeliveryServiceAndElement(
      segment, passValue, {PieceSide::kSuffix, true, OrganizationGrammar, kBothPasses, false});
}

bool BuildDelivery630(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  return SplitDeliveryServiceAndElement(segment, results, PieceSide::kSuffix,
                                        ElementList::kOrganization);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 630) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery630,
    &BuildDelivery630};

}  // namespace QV
