// HouseNumberGrammarHKG: the house-number grammar of Hong Kong addresses.
//
// Stand-in: the Hong Kong house-number grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_HKG_HOUSENUMBERGRAMMARHKG_H
#define QV_CJK_HKG_HOUSENUMBERGRAMMARHKG_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"

namespace QV {

class HouseNumberGrammarHKG : public ElementGrammarOf<HouseNumberGrammarHKG> {
 public:
  explicit HouseNumberGrammarHKG(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  // The keyword units the grammar reads.
  static void RegisterWords(KeywordRegistry& registry) {
    registry.RegisterChineseBuildingKeywords();
  }
};

}  // namespace QV

#endif  // QV_CJK_HKG_HOUSENUMBERGRAMMARHKG_H
