// RestGrammarHKG: the rest grammar of Hong Kong addresses.
//
// Stand-in: the Hong Kong rest grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_HKG_RESTGRAMMARHKG_H
#define QV_CJK_HKG_RESTGRAMMARHKG_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class RestGrammarHKG : public ElementGrammarOf<RestGrammarHKG> {
 public:
  explicit RestGrammarHKG(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_HKG_RESTGRAMMARHKG_H
