// ContactGrammarKOR: the contact grammar of Korean addresses. It has no start rule,
// so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_CONTACTGRAMMARKOR_H
#define QV_CJK_KOR_CONTACTGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class ContactGrammarKOR : public ElementGrammarOf<ContactGrammarKOR> {
 public:
  explicit ContactGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_CONTACTGRAMMARKOR_H
