// RestGrammarKOR: the rest grammar of Korean addresses.
//
// Stand-in: the Korean rest grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_RESTGRAMMARKOR_H
#define QV_CJK_KOR_RESTGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class RestGrammarKOR : public ElementGrammarOf<RestGrammarKOR> {
 public:
  explicit RestGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_KOR_RESTGRAMMARKOR_H
