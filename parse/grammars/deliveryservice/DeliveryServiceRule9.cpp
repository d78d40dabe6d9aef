// Delivery-service rule 9 (MEX): a post-box phrase and a number with a
// hyphenated letter ("APARTADO 12-B").
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery9(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty()) return false;
  DropLeadingMarkers(rest, workspace, parser);
  if (rest.GetCount() != 2) return false;
  const TokenEntry& number = rest.GetToken(0);
  const TokenEntry& letter = rest.GetToken(1);
  if (number.digitsOnly == 0 || number.trailingSeparators.FindChar('-', 0) < 0) return false;
  if (letter.text.GetCharLength() != 1 || letter.lettersOnly == 0) return false;
  segment.AddHint(D_DS, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 9) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery9, &BuildBoxTypeAndNumber};

}  // namespace QV
