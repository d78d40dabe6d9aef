// Delivery-service rule 520 (CAN): a street, a post-box phrase, its number
// and a delivery word of value bit 0x100000; the street is the longest suffix
// that the street grammar takes.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery520(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeStreetAndNumberedBox(segment, workspace, parser, passValue, false);
}

bool BuildDelivery520(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace,
                      GeneralParser& parser, GrammarRunState&) {
  return BuildStreetAndBox(segment, AsDelivery(value), results, workspace, parser, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 520) = {
    10, GrammarRule::kNoLimit, 5, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery520, &BuildDelivery520};

}  // namespace QV
