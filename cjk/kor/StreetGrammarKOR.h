// StreetGrammarKOR: the street grammar of Korean addresses: road names (-ro, -gil,
// numbered beon-gil branches) and lot-number streets (dong, ri, -ga
// sections) as one TOKEN_CLASS_STREET token. The token keeps the fresh
// match attributes of its class assignment (MATCH_NONE, no flags).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_STREETGRAMMARKOR_H
#define QV_CJK_KOR_STREETGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class StreetGrammarKOR : public ElementGrammarOf<StreetGrammarKOR> {
 public:
  explicit StreetGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_STREETGRAMMARKOR_H
