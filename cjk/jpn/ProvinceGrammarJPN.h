// ProvinceGrammarJPN: the province grammar of Japanese addresses.
//
// Stand-in: the Japanese province grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_PROVINCEGRAMMARJPN_H
#define QV_CJK_JPN_PROVINCEGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class ProvinceGrammarJPN : public ElementGrammarOf<ProvinceGrammarJPN> {
 public:
  explicit ProvinceGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_JPN_PROVINCEGRAMMARJPN_H
