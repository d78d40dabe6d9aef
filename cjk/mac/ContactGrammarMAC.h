// ContactGrammarMAC: the contact grammar of Macanese addresses: a short name
// and a title, a name and "会员" with an optional number, or a short name
// ending in "昌" (TOKEN_CLASS_CONTACT).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_CONTACTGRAMMARMAC_H
#define QV_CJK_MAC_CONTACTGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class ContactGrammarMAC : public ElementGrammarOf<ContactGrammarMAC> {
 public:
  explicit ContactGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the class's words, then the titles.
  static void RegisterWords(KeywordRegistry& registry);

  // The member word and the name words.
  static const UniString m_usHUIYUAN;
  static const UniString m_usWANG;
  static const UniString m_usCHANG;
};

}  // namespace QV

#endif  // QV_CJK_MAC_CONTACTGRAMMARMAC_H
