// ContactGrammarCHN: the contact grammar of Chinese addresses.
//
// Stand-in: the Chinese contact grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_CHN_CONTACTGRAMMARCHN_H
#define QV_CJK_CHN_CONTACTGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class ContactGrammarCHN : public ElementGrammarOf<ContactGrammarCHN> {
 public:
  explicit ContactGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_CHN_CONTACTGRAMMARCHN_H
