// CompanyGrammarMAC: the company grammar of Macanese addresses: a name of 1 to
// 30 characters followed by "公司", alone or after "有限" (TOKEN_CLASS_CMP).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_COMPANYGRAMMARMAC_H
#define QV_CJK_MAC_COMPANYGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class CompanyGrammarMAC : public ElementGrammarOf<CompanyGrammarMAC> {
 public:
  explicit CompanyGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);

  // The company words.
  static const UniString m_usYOUXIAN;
  static const UniString m_usGONGSI;
  static const UniString m_usTOUZI;
};

}  // namespace QV

#endif  // QV_CJK_MAC_COMPANYGRAMMARMAC_H
