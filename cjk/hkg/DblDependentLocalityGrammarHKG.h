// DblDependentLocalityGrammarHKG: the double-dependent-locality grammar of Hong Kong addresses.
//
// Stand-in: the Hong Kong double-dependent-locality grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_HKG_DBLDEPENDENTLOCALITYGRAMMARHKG_H
#define QV_CJK_HKG_DBLDEPENDENTLOCALITYGRAMMARHKG_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class DblDependentLocalityGrammarHKG : public ElementGrammarOf<DblDependentLocalityGrammarHKG> {
 public:
  explicit DblDependentLocalityGrammarHKG(ZBRL::Allocator* allocator)
      : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_HKG_DBLDEPENDENTLOCALITYGRAMMARHKG_H
