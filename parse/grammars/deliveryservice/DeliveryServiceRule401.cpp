// Delivery-service rule 401: a French post-box phrase as the whole range ("BP").
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 401) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeWholeBoxPhrase,
    &BuildTypeFromWholeText};

}  // namespace QV
