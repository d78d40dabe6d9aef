// DblDependentLocalityGrammarKOR: the double-dependent-locality grammar of Korean addresses.
//
// Stand-in: the Korean double-dependent-locality grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_DBLDEPENDENTLOCALITYGRAMMARKOR_H
#define QV_CJK_KOR_DBLDEPENDENTLOCALITYGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class DblDependentLocalityGrammarKOR : public ElementGrammarOf<DblDependentLocalityGrammarKOR> {
 public:
  explicit DblDependentLocalityGrammarKOR(ZBRL::Allocator* allocator)
      : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_KOR_DBLDEPENDENTLOCALITYGRAMMARKOR_H
