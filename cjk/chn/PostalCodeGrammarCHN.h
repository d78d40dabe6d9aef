// PostalCodeGrammarCHN: the postal-code grammar of Chinese addresses.
//
// Stand-in: the Chinese postal-code grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_CHN_POSTALCODEGRAMMARCHN_H
#define QV_CJK_CHN_POSTALCODEGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class PostalCodeGrammarCHN : public ElementGrammarOf<PostalCodeGrammarCHN> {
 public:
  explicit PostalCodeGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_CHN_POSTALCODEGRAMMARCHN_H
