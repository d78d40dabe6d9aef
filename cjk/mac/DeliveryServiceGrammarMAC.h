// DeliveryServiceGrammarMAC: the delivery-service grammar of Macanese addresses.
//
// Stand-in: the Macanese delivery-service grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_DELIVERYSERVICEGRAMMARMAC_H
#define QV_CJK_MAC_DELIVERYSERVICEGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class DeliveryServiceGrammarMAC : public ElementGrammarOf<DeliveryServiceGrammarMAC> {
 public:
  explicit DeliveryServiceGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_MAC_DELIVERYSERVICEGRAMMARMAC_H
