// CountryGrammarTWN: the country grammar of Taiwanese addresses: the text up to
// the end of a name of Taiwan that ends within 24 characters
// (TOKEN_CLASS_CNTR).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_COUNTRYGRAMMARTWN_H
#define QV_CJK_TWN_COUNTRYGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class CountryGrammarTWN : public ElementGrammarOf<CountryGrammarTWN> {
 public:
  explicit CountryGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_TWN_COUNTRYGRAMMARTWN_H
