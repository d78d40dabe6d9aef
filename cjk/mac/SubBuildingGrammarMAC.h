// SubBuildingGrammarMAC: the sub-building grammar of Macanese addresses:
// floors, blocks, units, rooms, doors, shops and halls written with Chinese
// words around numbers, numerals and Latin letters, and "5/F"; never a
// post-office box (TOKEN_CLASS_SBLDG).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_SUBBUILDINGGRAMMARMAC_H
#define QV_CJK_MAC_SUBBUILDINGGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class SubBuildingGrammarMAC : public ElementGrammarOf<SubBuildingGrammarMAC> {
 public:
  explicit SubBuildingGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the Chinese building words.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_SUBBUILDINGGRAMMARMAC_H
