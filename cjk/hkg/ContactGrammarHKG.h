// ContactGrammarHKG: the contact grammar of Hong Kong addresses.
//
// Stand-in: the Hong Kong contact grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_HKG_CONTACTGRAMMARHKG_H
#define QV_CJK_HKG_CONTACTGRAMMARHKG_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class ContactGrammarHKG : public ElementGrammarOf<ContactGrammarHKG> {
 public:
  explicit ContactGrammarHKG(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_HKG_CONTACTGRAMMARHKG_H
