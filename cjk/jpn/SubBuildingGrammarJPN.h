// SubBuildingGrammarJPN: the sub-building grammar of Japanese addresses.
// Unit numbers with 号室/号, floors and floor ranges, halls (館) and wings
// (棟), lettered units, bracketed units, REBERU levels and romanised forms,
// most of them after a building name read by poBuilding: each stores the
// unit as a TOKEN_CLASS_SBLDG token and the building part, where the form
// has one, as a TOKEN_CLASS_BLDG token (サンハイツ305号室 gives BLDG
// サンハイツ and SBLDG 305号室).
//
// Start rules in the order tried: poRule0, poRule4, poRule3, poRule9,
// poRule7, poRule2, poRule5, poRule19, poRule6, poRule23, poRule10,
// poRule18, poRule21, poRule11, poRule12, poRule1, poRule13, poRule14,
// poRule15, poRule16, poRule17, poRule20, poRule22, poRule25L.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_SUBBUILDINGGRAMMARJPN_H
#define QV_CJK_JPN_SUBBUILDINGGRAMMARJPN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class SubBuildingGrammarJPN : public ElementGrammarOf<SubBuildingGrammarJPN> {
 public:
  explicit SubBuildingGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the grammar's three word arrays, the sub-building keywords and
  // the opening and closing brackets.
  static void RegisterWords(KeywordRegistry& registry);

  // Word arrays searched in stored order, each closed by an empty word:
  // separators of a range or list of numbers, marks after a number word,
  // romanised directions (longer forms first).
  static const UniString m_asToDescr[9];
  static const UniString m_asNumberSuffix[12];
  static const UniString m_ausLatinGeoDirection[13];
};

}  // namespace QV

#endif  // QV_CJK_JPN_SUBBUILDINGGRAMMARJPN_H
