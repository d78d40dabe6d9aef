// StreetGrammarTWN: the street grammar of Taiwanese addresses.
//
// Stand-in: the Taiwanese street grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_STREETGRAMMARTWN_H
#define QV_CJK_TWN_STREETGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class StreetGrammarTWN : public ElementGrammarOf<StreetGrammarTWN> {
 public:
  explicit StreetGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_TWN_STREETGRAMMARTWN_H
