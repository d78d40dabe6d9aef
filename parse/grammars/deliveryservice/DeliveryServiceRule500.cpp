// Delivery-service rule 500 (CAN): a post-box phrase standing alone.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 500) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeWholeBoxPhrase, &BuildTypeFromWholeText};

}  // namespace QV
