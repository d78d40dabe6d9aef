// SubBuildingGrammarCHN: the sub-building grammar of Chinese addresses.
//
// Stand-in: the Chinese sub-building grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_CHN_SUBBUILDINGGRAMMARCHN_H
#define QV_CJK_CHN_SUBBUILDINGGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"

namespace QV {

class SubBuildingGrammarCHN : public ElementGrammarOf<SubBuildingGrammarCHN> {
 public:
  explicit SubBuildingGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  // The keyword units the grammar reads.
  static void RegisterWords(KeywordRegistry& registry) {
    registry.RegisterChineseBuildingKeywords();
  }
};

}  // namespace QV

#endif  // QV_CJK_CHN_SUBBUILDINGGRAMMARCHN_H
