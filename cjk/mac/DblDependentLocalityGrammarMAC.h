// DblDependentLocalityGrammarMAC: the double-dependent-locality grammar of
// Macanese addresses. It has no rule and no keyword: its stack exists and
// stays empty, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_DBLDEPENDENTLOCALITYGRAMMARMAC_H
#define QV_CJK_MAC_DBLDEPENDENTLOCALITYGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class DblDependentLocalityGrammarMAC : public ElementGrammarOf<DblDependentLocalityGrammarMAC> {
 public:
  explicit DblDependentLocalityGrammarMAC(ZBRL::Allocator* allocator)
      : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_MAC_DBLDEPENDENTLOCALITYGRAMMARMAC_H
