// PostalCodeGrammarJPN: the postal-code grammar of Japanese addresses.
//
// Stand-in: the Japanese postal-code grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_POSTALCODEGRAMMARJPN_H
#define QV_CJK_JPN_POSTALCODEGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class PostalCodeGrammarJPN : public ElementGrammarOf<PostalCodeGrammarJPN> {
 public:
  explicit PostalCodeGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_JPN_POSTALCODEGRAMMARJPN_H
