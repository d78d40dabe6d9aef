// DeliveryServiceGrammarJPN: the post-box grammar of Japanese addresses, in
// Latin words: "PSC" with an optional number and a BOX number; a BOX number
// with an optional number in front (not before CHOME); a number and "BOX".
// Tokens TOKEN_CLASS_DEL_SERVICE, TOKEN_CLASS_POBOX_DESC and
// TOKEN_CLASS_POBOX_NO, all perfect, left and right match. Numbers are
// whole runs of at most five digits.
//
// Start rules in the order tried: Rule0L, Rule1L, Rule2L.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_DELIVERYSERVICEGRAMMARJPN_H
#define QV_CJK_JPN_DELIVERYSERVICEGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class DeliveryServiceGrammarJPN : public ElementGrammarOf<DeliveryServiceGrammarJPN> {
 public:
  explicit DeliveryServiceGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the PSC and BOX words in Latin and full-width letters.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_JPN_DELIVERYSERVICEGRAMMARJPN_H
