// DeliveryServiceGrammarMAC: the delivery-service grammar of Macanese addresses:
// "P.O.", "PO." or "PO", "BOX" and a box number (TOKEN_CLASS_DEL_SERVICE,
// TOKEN_CLASS_POBOX_DESC, TOKEN_CLASS_POBOX_NO), or "郵政信箱" and a box number.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_DELIVERYSERVICEGRAMMARMAC_H
#define QV_CJK_MAC_DELIVERYSERVICEGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class DeliveryServiceGrammarMAC : public ElementGrammarOf<DeliveryServiceGrammarMAC> {
 public:
  explicit DeliveryServiceGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the post-office-box word.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_DELIVERYSERVICEGRAMMARMAC_H
