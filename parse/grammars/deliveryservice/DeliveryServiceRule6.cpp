// Delivery-service rule 6: a post-box phrase and a code of letters and digits written
// together ("PO BOX 12A"), the code no second box phrase.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery6(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState& state, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty() || rest.IsEmpty()) return false;
  if (!TakeBoxType(rest, workspace, parser).IsEmpty()) return false;
  return RecognizeBoxWithAlphanumericCode(segment, workspace, parser, state, passValue);
}


}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 6) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery6,
    &BuildBoxTypeWithLexiconFlags};

}  // namespace QV
