// RestGrammarTWN: the rest grammar of Taiwanese addresses: the rest of the
// current line after an optional "," or ";" (TOKEN_CLASS_REST).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_RESTGRAMMARTWN_H
#define QV_CJK_TWN_RESTGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class RestGrammarTWN : public ElementGrammarOf<RestGrammarTWN> {
 public:
  explicit RestGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_TWN_RESTGRAMMARTWN_H
