// LocalityGrammarKOR: the locality grammar of Korean addresses: cities, counties and
// districts (si, gun, gu), listed names first (TOKEN_CLASS_LO).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_LOCALITYGRAMMARKOR_H
#define QV_CJK_KOR_LOCALITYGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class LocalityGrammarKOR : public ElementGrammarOf<LocalityGrammarKOR> {
 public:
  explicit LocalityGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_LOCALITYGRAMMARKOR_H
