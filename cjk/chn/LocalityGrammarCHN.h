// LocalityGrammarCHN: the locality grammar of Chinese addresses.
//
// Stand-in: the Chinese locality grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_CHN_LOCALITYGRAMMARCHN_H
#define QV_CJK_CHN_LOCALITYGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class LocalityGrammarCHN : public ElementGrammarOf<LocalityGrammarCHN> {
 public:
  explicit LocalityGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_CHN_LOCALITYGRAMMARCHN_H
