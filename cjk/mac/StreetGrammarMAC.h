// StreetGrammarMAC: the street grammar of Macanese addresses: names ending
// in a street word (路, 道, 街, 巷, 里, 圍, 坊, 段, 碼頭 ...) or in a suffix of
// the DE, MA and TAI lists, several such parts joined by slashes, with a
// house number in front (TOKEN_CLASS_HNO); fixed name shapes (a number
// with 条, 峪 with a number and 组, names ending in 庄 or 桥, 沙 ... 仔,
// 金雞 ... 圍, 金龍巷, two whole names); one Latin shape ending in XI DAJIE
// or PRETA.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// units the grammar registers, which are not quite the words it reads.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_MAC_STREETGRAMMARMAC_H
#define QV_CJK_MAC_STREETGRAMMARMAC_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class StreetGrammarMAC : public ElementGrammarOf<StreetGrammarMAC> {
 public:
  explicit StreetGrammarMAC(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the fourteen start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_MAC_STREETGRAMMARMAC_H
