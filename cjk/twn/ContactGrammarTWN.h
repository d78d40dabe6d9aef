// ContactGrammarTWN: the contact grammar of Taiwanese addresses: a stretch ending
// in "会员" with an optional number, or a short name ending in "昌"
// (TOKEN_CLASS_CONTACT).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_CONTACTGRAMMARTWN_H
#define QV_CJK_TWN_CONTACTGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class ContactGrammarTWN : public ElementGrammarOf<ContactGrammarTWN> {
 public:
  explicit ContactGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);

  // The contact words.
  static const UniString m_usHUIYUAN;
  static const UniString m_usWANG;
  static const UniString m_usCHANG;
};

}  // namespace QV

#endif  // QV_CJK_TWN_CONTACTGRAMMARTWN_H
