// DependentLocalityGrammarKOR: the dependent-locality grammar of Korean addresses.
//
// Stand-in: the Korean dependent-locality grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_DEPENDENTLOCALITYGRAMMARKOR_H
#define QV_CJK_KOR_DEPENDENTLOCALITYGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class DependentLocalityGrammarKOR : public ElementGrammarOf<DependentLocalityGrammarKOR> {
 public:
  explicit DependentLocalityGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_KOR_DEPENDENTLOCALITYGRAMMARKOR_H
