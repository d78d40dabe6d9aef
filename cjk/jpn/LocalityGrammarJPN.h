// LocalityGrammarJPN: the municipality grammar of Japanese addresses
// (TOKEN_CLASS_LO). In Japanese script: a district ending in 郡, a ward
// ending in 島区, five listed names that hold 市 themselves or must stand
// whole (…市場市, …日市市, 野々市市, 今市市, 神崎郡), a city ending in 市 and,
// last, an island ending in 島 that no administrative word follows. In Latin
// text: names ending in SHIGUN, SHIMA, SHI/SI/GUN, CITY/CIT, the listed
// HIGASHI/HIGASI OSAKA, SAPPOLO and SAPOLO, a general name running up to a
// locality exception, and a name standing in front of a MACHI/CHO town.
// Towns and villages (町, 村, MACHI, CHO) are never taken here.
//
// Start rules in the order tried: Rule1, Rule2, Rule3, Rule4 (Kanji,
// perfect), Rule1L, Rule0L, Rule2L (Latin, maybe), Rule0 (passes one
// hyphen-like character over, storing nothing), Rule5 (island, maybe).
// Every token is right-matched.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_LOCALITYGRAMMARJPN_H
#define QV_CJK_JPN_LOCALITYGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class LocalityGrammarJPN : public ElementGrammarOf<LocalityGrammarJPN> {
 public:
  explicit LocalityGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the fifteen Japanese locality keywords.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_JPN_LOCALITYGRAMMARJPN_H
