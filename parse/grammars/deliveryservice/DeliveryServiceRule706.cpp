// Delivery-service rule 706: a post-box phrase and a code of letters and digits written
// together ("PO BOX 12A"), New Zealand certified lists.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 706) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBoxWithAlphanumericCode,
    &BuildBoxTypeWithLexiconFlags};

}  // namespace QV
