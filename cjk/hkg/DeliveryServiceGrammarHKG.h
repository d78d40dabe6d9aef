// DeliveryServiceGrammarHKG: the delivery-service grammar of Hong Kong addresses.
//
// Stand-in: the Hong Kong delivery-service grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_HKG_DELIVERYSERVICEGRAMMARHKG_H
#define QV_CJK_HKG_DELIVERYSERVICEGRAMMARHKG_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class DeliveryServiceGrammarHKG : public ElementGrammarOf<DeliveryServiceGrammarHKG> {
 public:
  explicit DeliveryServiceGrammarHKG(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_HKG_DELIVERYSERVICEGRAMMARHKG_H
