// HouseNumberGrammarMAC: the house-number grammar of Macanese addresses
// (TOKEN_CLASS_HNO): a number with lane or area words, with "号" or "號",
// a letter range with "至", a number with letters, "BIS", a second number
// or a hyphenated part, a direction and a number, and "S/N"; never a number
// followed by a building word.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_HOUSENUMBERGRAMMARMAC_H
#define QV_CJK_MAC_HOUSENUMBERGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class HouseNumberGrammarMAC : public ElementGrammarOf<HouseNumberGrammarMAC> {
 public:
  explicit HouseNumberGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the Chinese house-number and building words.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_HOUSENUMBERGRAMMARMAC_H
