// StreetGrammarJPN: the street grammar of Japanese addresses (element 23).
// It finds the street part of a Japanese address in Kanji, Kana and Latin
// script: numbered jou and doori grids, Kyoto-style street directions,
// chiwari land divisions, housing estates and street names before the
// number part. Its rules give TOKEN_CLASS_STREET tokens and, in a few
// rules, a TOKEN_CLASS_NR1 token after the street.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_STREETGRAMMARJPN_H
#define QV_CJK_JPN_STREETGRAMMARJPN_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class StreetGrammarJPN : public ElementGrammarOf<StreetGrammarJPN> {
 public:
  // The romaji number words in ascending order ("GO" ... "YON"), then the
  // empty end; searched by halving over the first 13.
  static constexpr std::uint64_t kJpnLatinNumbersCount = 13;
  static const UniString s_akusJpnLatinNumbersSorted[kJpnLatinNumbersCount + 1];

  explicit StreetGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // The shared Japanese keywords, the compass words, the street hint
  // constants, the sou suffixes, the brackets and the Kyoto directions.
  static void RegisterWords(KeywordRegistry& registry);

 private:
  // The named rules while the stack is built (StreetRuleSetJPN.h).
  struct RuleSet;
};

}  // namespace QV

#endif  // QV_CJK_JPN_STREETGRAMMARJPN_H
