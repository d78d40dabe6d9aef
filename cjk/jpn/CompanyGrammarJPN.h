// CompanyGrammarJPN: the company grammar of Japanese addresses. In Japanese
// text: company words of the hint list with a name (株式会社山田商事,
// （株）山田商事), a head office (東京本社), a name with ㈱ up to 内,
// 株式会社 before the name, （株）/(株) before the name, a name ending in
// 株式会社; a branch (支店), 内, 地, 様 or 林 may follow. In romanised text:
// names of the organisation lists, names through LIMITED, LTD or INC, and KK
// alone on its line. Tokens TOKEN_CLASS_CMP, maybe, right match (Rule3
// left match).
//
// Start rules in the order tried: Rule0, Rule1, Rule0L, Rule2, Rule1L,
// Rule3, Rule4.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_COMPANYGRAMMARJPN_H
#define QV_CJK_JPN_COMPANYGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class CompanyGrammarJPN : public ElementGrammarOf<CompanyGrammarJPN> {
 public:
  explicit CompanyGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the company-hint and organisation lists, then the company words.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_JPN_COMPANYGRAMMARJPN_H
