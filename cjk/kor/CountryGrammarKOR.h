// CountryGrammarKOR: the country grammar of Korean addresses: a name of Korea from the
// sorted country list, at the position or ending a line within the next
// 200 characters (TOKEN_CLASS_CNTR).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_COUNTRYGRAMMARKOR_H
#define QV_CJK_KOR_COUNTRYGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class CountryGrammarKOR : public ElementGrammarOf<CountryGrammarKOR> {
 public:
  explicit CountryGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_COUNTRYGRAMMARKOR_H
