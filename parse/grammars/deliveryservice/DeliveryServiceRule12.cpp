// Delivery-service rule 12 (BHS, BMU, MYS, ZAF): a post-box phrase, a word
// and a number ("PO BOX N 123").
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery12(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty() || rest.GetCount() != 2) return false;
  const TokenEntry& word = rest.GetToken(0);
  const TokenEntry& number = rest.GetToken(1);
  if (word.lettersOnly == 0 || number.digitsOnly == 0 || !number.trailingSeparators.IsEmpty()) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 12) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery12, &BuildBoxTypeAndNumber};

}  // namespace QV
