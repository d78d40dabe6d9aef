// CountryGrammarMAC: the country grammar of Macanese addresses: a name of
// Macau from the country list (TOKEN_CLASS_CNTR), MATCH_PERFECT when "MACAU"
// follows, else MATCH_MAYBE.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_COUNTRYGRAMMARMAC_H
#define QV_CJK_MAC_COUNTRYGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class CountryGrammarMAC : public ElementGrammarOf<CountryGrammarMAC> {
 public:
  explicit CountryGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the country list.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_COUNTRYGRAMMARMAC_H
