// Delivery-service rule 161: words followed by a post-box phrase (second pass).
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Accepts a range that ends in a post-box phrase with something before it; a phrase alone leaves
// `rest` empty and fails. The cut is only a test, made on a copy, and the shared build function
// works from the segment itself.
bool RecognizeDelivery161(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  MarkDelivery(segment, passValue, 0, 70, 1);
  return true;
}


}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 161) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery161,
    &BuildTypeFromWholeText};

}  // namespace QV
