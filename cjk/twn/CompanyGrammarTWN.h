// CompanyGrammarTWN: the company grammar of Taiwanese addresses.
//
// Stand-in: the Taiwanese company grammar replaces this with its rules; until
// then it pushes no start rule, so its scans find nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_COMPANYGRAMMARTWN_H
#define QV_CJK_TWN_COMPANYGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"

namespace QV {

class CompanyGrammarTWN : public ElementGrammarOf<CompanyGrammarTWN> {
 public:
  explicit CompanyGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  static bool BuildRules(RuleStack&, ZBRL::Allocator*) { return true; }
  static void RegisterWords(KeywordRegistry&) {}
};

}  // namespace QV

#endif  // QV_CJK_TWN_COMPANYGRAMMARTWN_H
