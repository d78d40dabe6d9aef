// Delivery-service rule 552 (CAN, second pass): a post-box phrase, its
// number, a middle part and a second number, optionally followed by rural
// designators ("PO BOX 12 SITE 3 RR 2").
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery552(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1);
  if (TakeBoxType(rest, workspace, parser).HasNoUnits() ||
      TakeBoxNumber(rest, workspace, parser).HasNoUnits()) {
    return false;
  }
  if (rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1).HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  MarkDelivery(segment, passValue, 0, 70, segment.GetWeight() + 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 552) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeDelivery552, &BuildBoxWithStreetTail};

}  // namespace QV
