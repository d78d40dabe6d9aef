// Delivery-service rule 601 (AUS): a post-box phrase, an optional marker and
// the box number ("PO BOX 12", "LOCKED BAG # 3").
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 601) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeBoxWordThenNumber, &BuildBoxTypeAndRest};

}  // namespace QV
