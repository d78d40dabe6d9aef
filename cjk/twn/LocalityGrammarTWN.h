// LocalityGrammarTWN: the locality grammar of Taiwanese addresses.
//
// Stand-in: the Taiwanese locality grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_LOCALITYGRAMMARTWN_H
#define QV_CJK_TWN_LOCALITYGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class LocalityGrammarTWN : public ElementGrammarOf<LocalityGrammarTWN> {
 public:
  explicit LocalityGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_TWN_LOCALITYGRAMMARTWN_H
