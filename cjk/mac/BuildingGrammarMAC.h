// BuildingGrammarMAC: the building grammar of Macanese addresses.
//
// Stand-in: the Macanese building grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing. Its rules read
// words of the Hong Kong keyword units, which are not there yet.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_BUILDINGGRAMMARMAC_H
#define QV_CJK_MAC_BUILDINGGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"

namespace QV {

class BuildingGrammarMAC : public ElementGrammarOf<BuildingGrammarMAC> {
 public:
  explicit BuildingGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  // The keyword units the grammar reads.
  static void RegisterWords(KeywordRegistry& registry) {
    registry.RegisterChineseBuildingKeywords();
  }
};

}  // namespace QV

#endif  // QV_CJK_MAC_BUILDINGGRAMMARMAC_H
