// StreetGrammarMAC: the street grammar of Macanese addresses.
//
// Stand-in: the Macanese street grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing. Its rules read
// words of the Hong Kong keyword units, which are not there yet.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_STREETGRAMMARMAC_H
#define QV_CJK_MAC_STREETGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"

namespace QV {

class StreetGrammarMAC : public ElementGrammarOf<StreetGrammarMAC> {
 public:
  explicit StreetGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  // The keyword units the grammar reads.
  static void RegisterWords(KeywordRegistry& registry) {
    registry.RegisterChineseStreetKeywords();
  }
};

}  // namespace QV

#endif  // QV_CJK_MAC_STREETGRAMMARMAC_H
