// Delivery-service rule 11 (BGD): a post-box phrase followed by words, none
// of them a dependent-locality name ("GPO BOX DHAKA").
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery11(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty() || rest.IsEmpty()) return false;
  if (rest.HasSpanFlag20()) return false;
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    if (rest.GetToken(i).lettersOnly == 0) return false;
  }
  segment.AddHint(D_DS, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 11) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery11, &BuildBoxTypeWithLexiconFlags};

}  // namespace QV
