// ProvinceGrammarKOR: the province grammar of Korean addresses.
//
// Stand-in: the Korean province grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_PROVINCEGRAMMARKOR_H
#define QV_CJK_KOR_PROVINCEGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class ProvinceGrammarKOR : public ElementGrammarOf<ProvinceGrammarKOR> {
 public:
  explicit ProvinceGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_KOR_PROVINCEGRAMMARKOR_H
