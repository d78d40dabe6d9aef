// DependentLocalityGrammarHKG: the dependent-locality grammar of Hong Kong addresses: a listed village or estate name, alone or behind a short lead-in.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the grammar registers.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_HKG_DEPENDENTLOCALITYGRAMMARHKG_H
#define QV_CJK_HKG_DEPENDENTLOCALITYGRAMMARHKG_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class DependentLocalityGrammarHKG : public ElementGrammarOf<DependentLocalityGrammarHKG> {
 public:
  explicit DependentLocalityGrammarHKG(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_HKG_DEPENDENTLOCALITYGRAMMARHKG_H
