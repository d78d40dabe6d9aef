// DeliveryServiceGrammarKOR: the delivery-service grammar of Korean addresses: a
// post-office box in Latin letters ("P.O. BOX 1234") as DEL_SERVICE,
// POBOX_DESC and POBOX_NO tokens.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_DELIVERYSERVICEGRAMMARKOR_H
#define QV_CJK_KOR_DELIVERYSERVICEGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class DeliveryServiceGrammarKOR : public ElementGrammarOf<DeliveryServiceGrammarKOR> {
 public:
  explicit DeliveryServiceGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_DELIVERYSERVICEGRAMMARKOR_H
