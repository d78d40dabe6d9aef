// DependentLocalityGrammarMAC: the dependent-locality grammar of Macanese
// addresses: Taipa (not before "東北"), Cotai or Coloane with an optional
// "市"; a district name of at least four characters ending in "区" or "區";
// Areia Preta, not as part of a street name (TOKEN_CLASS_DLO).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_DEPENDENTLOCALITYGRAMMARMAC_H
#define QV_CJK_MAC_DEPENDENTLOCALITYGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class DependentLocalityGrammarMAC : public ElementGrammarOf<DependentLocalityGrammarMAC> {
 public:
  explicit DependentLocalityGrammarMAC(ZBRL::Allocator* allocator)
      : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the Macau place names and the Chinese locality words (the
  // grammar's registrations, which differ from the words its rules read).
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_DEPENDENTLOCALITYGRAMMARMAC_H
