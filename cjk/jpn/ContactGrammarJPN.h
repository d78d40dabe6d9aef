// ContactGrammarJPN: the contact grammar of Japanese addresses. A name up to
// an honorific suffix (様, 先生, ...) or up to 宛; 宛 alone; MR/MRS forms
// (optionally after C/O) with the name up to a comma or the line end; in
// Japanese text a title word with the rest of the line; in romanised text,
// on a line of its own, SONY, a given name then the family name, or a family
// name then a given name ending the line. Tokens TOKEN_CLASS_CONTACT.
//
// Start rules in the order tried: Rule0, Rule1, Rule2, Rule3, Rule0L,
// Rule1L, Rule2L.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_CONTACTGRAMMARJPN_H
#define QV_CJK_JPN_CONTACTGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class ContactGrammarJPN : public ElementGrammarOf<ContactGrammarJPN> {
 public:
  explicit ContactGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the title and given-name lists, then 宛.
  static void RegisterWords(KeywordRegistry& registry);

  // "宛", addressed to.
  static const UniString m_sAte;
};

}  // namespace QV

#endif  // QV_CJK_JPN_CONTACTGRAMMARJPN_H
