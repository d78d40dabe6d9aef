// HouseNumberGrammarKOR: the house-number grammar of Korean addresses.
//
// Stand-in: the Korean house-number grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_HOUSENUMBERGRAMMARKOR_H
#define QV_CJK_KOR_HOUSENUMBERGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class HouseNumberGrammarKOR : public ElementGrammarOf<HouseNumberGrammarKOR> {
 public:
  explicit HouseNumberGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_KOR_HOUSENUMBERGRAMMARKOR_H
