// SubBuildingGrammarHKG: the sub-building grammar of Hong Kong addresses:
// floors, flats, rooms, units, shops, blocks, wings, roof tops, security and
// storage rooms, terminal numbers and warehouse areas.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the grammar registers.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_HKG_SUBBUILDINGGRAMMARHKG_H
#define QV_CJK_HKG_SUBBUILDINGGRAMMARHKG_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class SubBuildingGrammarHKG : public ElementGrammarOf<SubBuildingGrammarHKG> {
 public:
  explicit SubBuildingGrammarHKG(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_HKG_SUBBUILDINGGRAMMARHKG_H
