// StreetGrammarKOR: the street grammar of Korean addresses.
//
// Stand-in: the Korean street grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_STREETGRAMMARKOR_H
#define QV_CJK_KOR_STREETGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"

namespace QV {

class StreetGrammarKOR : public ElementGrammarOf<StreetGrammarKOR> {
 public:
  explicit StreetGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  // The keyword units the grammar reads.
  static void RegisterWords(KeywordRegistry& registry) {
    registry.RegisterKoreanKeywords();
  }
};

}  // namespace QV

#endif  // QV_CJK_KOR_STREETGRAMMARKOR_H
