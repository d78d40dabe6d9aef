// DeliveryServiceGrammarCHN: the delivery-service grammar of Chinese addresses: a post-office box in Latin capitals, cut into the post-office word, BOX and the box number.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the rules read.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_CHN_DELIVERYSERVICEGRAMMARCHN_H
#define QV_CJK_CHN_DELIVERYSERVICEGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class DeliveryServiceGrammarCHN : public ElementGrammarOf<DeliveryServiceGrammarCHN> {
 public:
  explicit DeliveryServiceGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_CHN_DELIVERYSERVICEGRAMMARCHN_H
