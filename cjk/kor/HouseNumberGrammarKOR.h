// HouseNumberGrammarKOR: the house-number grammar of Korean addresses: one number, or
// two joined by a hyphen, by "번지" or by one space, with an optional "호"
// (TOKEN_CLASS_HNO).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_HOUSENUMBERGRAMMARKOR_H
#define QV_CJK_KOR_HOUSENUMBERGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class HouseNumberGrammarKOR : public ElementGrammarOf<HouseNumberGrammarKOR> {
 public:
  explicit HouseNumberGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_HOUSENUMBERGRAMMARKOR_H
