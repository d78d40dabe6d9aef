// DeliveryServiceGrammarJPN: the delivery-service grammar of Japanese addresses.
//
// Stand-in: the Japanese delivery-service grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_DELIVERYSERVICEGRAMMARJPN_H
#define QV_CJK_JPN_DELIVERYSERVICEGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class DeliveryServiceGrammarJPN : public ElementGrammarOf<DeliveryServiceGrammarJPN> {
 public:
  explicit DeliveryServiceGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_JPN_DELIVERYSERVICEGRAMMARJPN_H
