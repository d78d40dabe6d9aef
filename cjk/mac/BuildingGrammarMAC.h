// BuildingGrammarMAC: the building grammar of Macanese addresses: a name
// ending in a phase, a building suffix word or a building word, a block
// ("3座", "第3座"), a numbered block ("12棟") or a fixed building name
// (TOKEN_CLASS_BLDG), and a block, shop or further name directly after the
// building (TOKEN_CLASS_BLDG2).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_BUILDINGGRAMMARMAC_H
#define QV_CJK_MAC_BUILDINGGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class BuildingGrammarMAC : public ElementGrammarOf<BuildingGrammarMAC> {
 public:
  explicit BuildingGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the Chinese and Macau building words and the building word and
  // suffix lists.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_BUILDINGGRAMMARMAC_H
