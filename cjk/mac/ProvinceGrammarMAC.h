// ProvinceGrammarMAC: the province grammar of Macanese addresses.
//
// Stand-in: the Macanese province grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing. Its rules read
// words of the Hong Kong keyword units, which are not there yet.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_PROVINCEGRAMMARMAC_H
#define QV_CJK_MAC_PROVINCEGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class ProvinceGrammarMAC : public ElementGrammarOf<ProvinceGrammarMAC> {
 public:
  explicit ProvinceGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_MAC_PROVINCEGRAMMARMAC_H
