// BuildingGrammarKOR: the building grammar of Korean addresses: building names,
// block numbers, the district named with a complex and the unit, as BLDG,
// BLDG2, BLDG3 and SBLDG tokens.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_BUILDINGGRAMMARKOR_H
#define QV_CJK_KOR_BUILDINGGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class BuildingGrammarKOR : public ElementGrammarOf<BuildingGrammarKOR> {
 public:
  explicit BuildingGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_BUILDINGGRAMMARKOR_H
