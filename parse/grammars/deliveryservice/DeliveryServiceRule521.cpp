// Delivery-service rule 521 (CAN): a post-box phrase without a number, a
// delivery word of value bit 0x100000 and a street after them.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery521(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeStreetAndBoxWord(segment, workspace, parser, passValue, false);
}

bool BuildDelivery521(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace,
                      GeneralParser& parser, GrammarRunState&) {
  return BuildStreetAndBoxType(segment, AsDelivery(value), results, workspace, parser, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 521) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery521, &BuildDelivery521};

}  // namespace QV
