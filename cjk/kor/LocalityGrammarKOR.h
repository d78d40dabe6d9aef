// LocalityGrammarKOR: the locality grammar of Korean addresses.
//
// Stand-in: the Korean locality grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_LOCALITYGRAMMARKOR_H
#define QV_CJK_KOR_LOCALITYGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class LocalityGrammarKOR : public ElementGrammarOf<LocalityGrammarKOR> {
 public:
  explicit LocalityGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_KOR_LOCALITYGRAMMARKOR_H
