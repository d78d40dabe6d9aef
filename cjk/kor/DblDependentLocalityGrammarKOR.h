// DblDependentLocalityGrammarKOR: the double-dependent-locality grammar of Korean
// addresses. It has no start rule: the towns and townships come from the
// dependent-locality grammar, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_DBLDEPENDENTLOCALITYGRAMMARKOR_H
#define QV_CJK_KOR_DBLDEPENDENTLOCALITYGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class DblDependentLocalityGrammarKOR : public ElementGrammarOf<DblDependentLocalityGrammarKOR> {
 public:
  explicit DblDependentLocalityGrammarKOR(ZBRL::Allocator* allocator)
      : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_DBLDEPENDENTLOCALITYGRAMMARKOR_H
