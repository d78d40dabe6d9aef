// Delivery-service rule 400: a French post-box phrase, an optional number marker and the
// number ("BP 12", certified lists).
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery400(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  if (!IsBoxWordThenNumber(segment, workspace, parser, true)) return false;
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}


}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 400) = {
    3, GrammarRule::kNoLimit, 1, 5, RULE_KIND_ANY, 1, &RecognizeDelivery400,
    &BuildBoxTypeAndNumber};

}  // namespace QV
