// LocalityGrammarMAC: the locality grammar of Macanese addresses.
//
// Stand-in: the Macanese locality grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_LOCALITYGRAMMARMAC_H
#define QV_CJK_MAC_LOCALITYGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"

namespace QV {

class LocalityGrammarMAC : public ElementGrammarOf<LocalityGrammarMAC> {
 public:
  explicit LocalityGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  // The keyword units the grammar reads.
  static void RegisterWords(KeywordRegistry& registry) {
    registry.RegisterMacauKeywords();
  }
};

}  // namespace QV

#endif  // QV_CJK_MAC_LOCALITYGRAMMARMAC_H
