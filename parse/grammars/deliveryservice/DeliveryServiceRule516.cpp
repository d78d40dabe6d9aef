// Delivery-service rule 516 (CAN): a street, a post-box phrase, its number
// and a delivery word of value bit 0x100000; the street is the longest prefix
// that the street grammar takes.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery516(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeStreetAndNumberedBox(segment, workspace, parser, passValue, true);
}

bool BuildDelivery516(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace,
                      GeneralParser& parser, GrammarRunState&) {
  return BuildStreetAndBox(segment, AsDelivery(value), results, workspace, parser, true);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 516) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery516, &BuildDelivery516};

}  // namespace QV
