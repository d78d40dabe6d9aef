// RestGrammarKOR: the rest grammar of Korean addresses: the current line and the
// lines after it as one TOKEN_CLASS_REST token.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_RESTGRAMMARKOR_H
#define QV_CJK_KOR_RESTGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class RestGrammarKOR : public ElementGrammarOf<RestGrammarKOR> {
 public:
  explicit RestGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_RESTGRAMMARKOR_H
