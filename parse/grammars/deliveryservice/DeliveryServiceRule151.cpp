// Delivery-service rule 151: a Swiss post-box phrase, an optional number marker and the number
// ("POSTFACH 12", second pass).
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery151(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!IsBoxWordThenNumber(segment, workspace, parser, true)) return false;
  MarkDelivery(segment, passValue, 90, 0, segment.GetWeight() + 1);
  return true;
}


}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 151) = {
    4, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 2, &RecognizeDelivery151,
    &BuildBoxTypeAndNumber};

}  // namespace QV
