// PostalCodeGrammarTWN: the postal-code grammar of Taiwanese addresses: six,
// five or three digits (MATCH_PERFECT), else three digits and one to three
// more after a blank (MATCH_MAYBE), never before the number sign "号"
// (TOKEN_CLASS_PC).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_POSTALCODEGRAMMARTWN_H
#define QV_CJK_TWN_POSTALCODEGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class PostalCodeGrammarTWN : public ElementGrammarOf<PostalCodeGrammarTWN> {
 public:
  explicit PostalCodeGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the number sign the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_TWN_POSTALCODEGRAMMARTWN_H
