// PostalCodeGrammarJPN: the postal-code grammar of Japanese addresses
// (TOKEN_CLASS_PC): three and four digits with or without a hyphen and the
// postal mark 〒, in Japanese or Latin text, and a few shorter and looser
// forms. A token of seven elements (digits, mark, hyphen, separator) is
// perfect, a shorter one a maybe.
//
// Start rules in the order tried: PostalCode_0, PostalCode_1,
// PostalCode_4L, PostalCode_2, PostalCode_3, PostalCode_5L.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_POSTALCODEGRAMMARJPN_H
#define QV_CJK_JPN_POSTALCODEGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class PostalCodeGrammarJPN : public ElementGrammarOf<PostalCodeGrammarJPN> {
 public:
  explicit PostalCodeGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the postal mark.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_JPN_POSTALCODEGRAMMARJPN_H
