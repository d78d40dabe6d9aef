// PostalCodeGrammarMAC: the postal-code grammar of Macanese addresses: six
// digits (MATCH_PERFECT), else three digits and one to three more, a blank
// between allowed (MATCH_MAYBE), never before the number sign "号"
// (TOKEN_CLASS_PC).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_POSTALCODEGRAMMARMAC_H
#define QV_CJK_MAC_POSTALCODEGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class PostalCodeGrammarMAC : public ElementGrammarOf<PostalCodeGrammarMAC> {
 public:
  explicit PostalCodeGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the number sign the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_POSTALCODEGRAMMARMAC_H
