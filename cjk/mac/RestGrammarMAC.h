// RestGrammarMAC: the rest grammar of Macanese addresses: the rest of
// the line after an optional line break and one "," or ";" (TOKEN_CLASS_REST).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_RESTGRAMMARMAC_H
#define QV_CJK_MAC_RESTGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class RestGrammarMAC : public ElementGrammarOf<RestGrammarMAC> {
 public:
  explicit RestGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters nothing: the grammar reads only line breaks and separators.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_RESTGRAMMARMAC_H
