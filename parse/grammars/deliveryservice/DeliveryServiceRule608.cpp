// Delivery-service rule 608: a post-box phrase as the whole range of an Australian address;
// the box word's level flags kept.
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 608) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeWholeBoxAddingWeight,
    &BuildWholeBoxWithLexiconFlags};

}  // namespace QV
