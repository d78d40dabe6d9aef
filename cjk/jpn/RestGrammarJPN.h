// RestGrammarJPN: the rest grammar of Japanese addresses. One expression
// takes what is left of the current line (after an optional leading comma or
// semicolon, at most 150 characters, up to a line break or the postal sign
// 〒), then, when a line break follows, everything after it; or, at a line
// break, only what follows it. A line that begins with 〒 is never taken.
// Tokens TOKEN_CLASS_REST, maybe, no flags ("Rest_0a" for the line,
// "Rest_0b" for the text after a line break).
//
// Start rules in the order tried: the one unnamed expression.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_RESTGRAMMARJPN_H
#define QV_CJK_JPN_RESTGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class RestGrammarJPN : public ElementGrammarOf<RestGrammarJPN> {
 public:
  explicit RestGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rule on `rules` and pushes it.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the postal sign 〒.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_JPN_RESTGRAMMARJPN_H
