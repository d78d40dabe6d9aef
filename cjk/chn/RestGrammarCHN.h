// RestGrammarCHN: the rest grammar of Chinese addresses: what is left of the line, after one comma or semicolon.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the rules read.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_CHN_RESTGRAMMARCHN_H
#define QV_CJK_CHN_RESTGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class RestGrammarCHN : public ElementGrammarOf<RestGrammarCHN> {
 public:
  explicit RestGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_CHN_RESTGRAMMARCHN_H
