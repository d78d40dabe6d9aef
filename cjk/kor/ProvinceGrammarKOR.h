// ProvinceGrammarKOR: the province grammar of Korean addresses: listed provinces and
// metropolitan cities, and names ending in "도" (TOKEN_CLASS_PV).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_PROVINCEGRAMMARKOR_H
#define QV_CJK_KOR_PROVINCEGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class ProvinceGrammarKOR : public ElementGrammarOf<ProvinceGrammarKOR> {
 public:
  explicit ProvinceGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_PROVINCEGRAMMARKOR_H
