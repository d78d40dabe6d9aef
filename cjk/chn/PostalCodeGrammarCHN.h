// PostalCodeGrammarCHN: the postal-code grammar of Chinese addresses: six digits, or three and one to three more, not followed by the number word.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the rules read.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_CHN_POSTALCODEGRAMMARCHN_H
#define QV_CJK_CHN_POSTALCODEGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class PostalCodeGrammarCHN : public ElementGrammarOf<PostalCodeGrammarCHN> {
 public:
  explicit PostalCodeGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_CHN_POSTALCODEGRAMMARCHN_H
