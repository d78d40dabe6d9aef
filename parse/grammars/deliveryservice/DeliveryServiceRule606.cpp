// Delivery-service rule 606 (AUS): a post-box phrase and a code of letters
// and digits written without gaps ("PO BOX A12").
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 606) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeBoxWithAlphanumericCode, &BuildBoxTypeWithLexiconFlags};

}  // namespace QV
