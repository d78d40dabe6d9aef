// ProvinceGrammarMAC: the province grammar of Macanese addresses: one of the
// three regions of Hong Kong (Hong Kong Island, Kowloon, the New
// Territories) with an optional "區" or "区" (TOKEN_CLASS_PV), then a Hong
// Kong district (TOKEN_CLASS_PV2). Text written wholly in Latin script
// yields nothing.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_PROVINCEGRAMMARMAC_H
#define QV_CJK_MAC_PROVINCEGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class ProvinceGrammarMAC : public ElementGrammarOf<ProvinceGrammarMAC> {
 public:
  explicit ProvinceGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rule.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the Hong Kong region, district and locality words and the
  // Chinese district words.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_PROVINCEGRAMMARMAC_H
