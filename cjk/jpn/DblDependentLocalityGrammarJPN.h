// DblDependentLocalityGrammarJPN: the double-dependent-locality grammar of Japanese addresses.
//
// Stand-in: the Japanese double-dependent-locality grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_DBLDEPENDENTLOCALITYGRAMMARJPN_H
#define QV_CJK_JPN_DBLDEPENDENTLOCALITYGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class DblDependentLocalityGrammarJPN : public ElementGrammarOf<DblDependentLocalityGrammarJPN> {
 public:
  explicit DblDependentLocalityGrammarJPN(ZBRL::Allocator* allocator)
      : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_JPN_DBLDEPENDENTLOCALITYGRAMMARJPN_H
