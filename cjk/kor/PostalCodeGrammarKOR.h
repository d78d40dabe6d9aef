// PostalCodeGrammarKOR: the postal-code grammar of Korean addresses: three digits, a
// hyphen and three digits, or a digit run, at the position; or a code that
// ends the text or a line within the next 200 characters (TOKEN_CLASS_PC).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_KOR_POSTALCODEGRAMMARKOR_H
#define QV_CJK_KOR_POSTALCODEGRAMMARKOR_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class PostalCodeGrammarKOR : public ElementGrammarOf<PostalCodeGrammarKOR> {
 public:
  explicit PostalCodeGrammarKOR(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants and word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_KOR_POSTALCODEGRAMMARKOR_H
