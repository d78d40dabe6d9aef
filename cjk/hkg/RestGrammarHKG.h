// RestGrammarHKG: the rest grammar of Hong Kong addresses: what is left of the line and the lines after it, after one comma or semicolon.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the grammar registers.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_HKG_RESTGRAMMARHKG_H
#define QV_CJK_HKG_RESTGRAMMARHKG_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class RestGrammarHKG : public ElementGrammarOf<RestGrammarHKG> {
 public:
  explicit RestGrammarHKG(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_HKG_RESTGRAMMARHKG_H
