// Delivery-service rule 23 (CIV, BEN, BFA): a number in front of a post-box
// phrase and the box number ("01 BP 1234").
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery23(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TokenRange lead;
  if (!SplitLeadBoxAndNumber(segment, workspace, parser, lead) || lead.GetCount() != 1 ||
      lead.GetToken(0).digitsOnly == 0) {
    return false;
  }
  MarkDelivery(segment, passValue, 90, 60, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 23) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery23, &BuildBoxTypeAndMarkedNumber};

}  // namespace QV
