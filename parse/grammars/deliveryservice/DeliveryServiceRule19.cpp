// Delivery-service rule 19 (MYS): a post-box phrase, a letter code and a
// hyphen, then the number ("PETI SURAT A-12").
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery19(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty() || rest.GetCount() < 2) return false;
  const TokenEntry& code = rest.GetToken(0);
  if (code.lettersOnly == 0 && code.lookupText.GetCharLength() != 1) return false;
  if (code.trailingSeparators.FindChar('-', 0) < 0) return false;
  if (rest.GetToken(1).digitsOnly == 0) return false;
  segment.AddHint(D_DS, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 19) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery19, &BuildBoxTypeAndNumber};

}  // namespace QV
