// DependentLocalityGrammarKOR: the dependent-locality grammar of Korean addresses:
// districts inside cities (TOKEN_CLASS_DLO) and towns and townships (eup,
// myeon; TOKEN_CLASS_DDLO), alone or after a listed district.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_DEPENDENTLOCALITYGRAMMARKOR_H
#define QV_CJK_KOR_DEPENDENTLOCALITYGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class DependentLocalityGrammarKOR : public ElementGrammarOf<DependentLocalityGrammarKOR> {
 public:
  explicit DependentLocalityGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_DEPENDENTLOCALITYGRAMMARKOR_H
