// LocalityGrammarMAC: the locality grammar of Macanese addresses: Macau,
// Taipa, Cotai or Coloane in Chinese (an optional "市" after it) or Macau,
// Coloane, Taipa and "AOMEN" in Latin where the scan stands, else a Chinese
// name that ends a line after up to 40 other characters (TOKEN_CLASS_LO).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_LOCALITYGRAMMARMAC_H
#define QV_CJK_MAC_LOCALITYGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class LocalityGrammarMAC : public ElementGrammarOf<LocalityGrammarMAC> {
 public:
  explicit LocalityGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the Macau place names and the Chinese locality words.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_LOCALITYGRAMMARMAC_H
