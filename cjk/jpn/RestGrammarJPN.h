// RestGrammarJPN: the rest grammar of Japanese addresses.
//
// Stand-in: the Japanese rest grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_RESTGRAMMARJPN_H
#define QV_CJK_JPN_RESTGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class RestGrammarJPN : public ElementGrammarOf<RestGrammarJPN> {
 public:
  explicit RestGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_JPN_RESTGRAMMARJPN_H
