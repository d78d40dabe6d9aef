// PostalCodeGrammarKOR: the postal-code grammar of Korean addresses.
//
// Stand-in: the Korean postal-code grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_POSTALCODEGRAMMARKOR_H
#define QV_CJK_KOR_POSTALCODEGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class PostalCodeGrammarKOR : public ElementGrammarOf<PostalCodeGrammarKOR> {
 public:
  explicit PostalCodeGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_KOR_POSTALCODEGRAMMARKOR_H
