// StreetGrammarJPN: the street grammar of Japanese addresses.
//
// Stand-in: the Japanese street grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_STREETGRAMMARJPN_H
#define QV_CJK_JPN_STREETGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"

namespace QV {

class StreetGrammarJPN : public ElementGrammarOf<StreetGrammarJPN> {
 public:
  explicit StreetGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  // The keyword units the grammar reads.
  static void RegisterWords(KeywordRegistry& registry) {
    registry.RegisterJapaneseKeywords();
  }
};

}  // namespace QV

#endif  // QV_CJK_JPN_STREETGRAMMARJPN_H
