// ProvinceGrammarTWN: the province grammar of Taiwanese addresses: a province
// name of the mainland list (MATCH_PERFECT), else a one-character
// abbreviation (MATCH_MAYBE) (TOKEN_CLASS_PV).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_PROVINCEGRAMMARTWN_H
#define QV_CJK_TWN_PROVINCEGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class ProvinceGrammarTWN : public ElementGrammarOf<ProvinceGrammarTWN> {
 public:
  explicit ProvinceGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the word lists the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_TWN_PROVINCEGRAMMARTWN_H
