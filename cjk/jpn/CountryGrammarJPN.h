// CountryGrammarJPN: the country grammar of Japanese addresses: one name of
// Japan from m_ausCountryHints (Latin letters, kana of both widths, Kanji),
// after optional spaces and one optional "," or ";", ending at most 12
// characters after the position (TOKEN_CLASS_CNTR, perfect, left and right
// match).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_COUNTRYGRAMMARJPN_H
#define QV_CJK_JPN_COUNTRYGRAMMARJPN_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class CountryGrammarJPN : public ElementGrammarOf<CountryGrammarJPN> {
 public:
  // The names of Japan in search order, then the empty string that ends the
  // list: the first entry found within the span wins, so "JAPAN" comes
  // before "JAPANI" and "JP-" before "JP". Built at load, read-only after.
  static constexpr std::uint64_t kCountryHintCount = 27;
  static const UniString m_ausCountryHints[kCountryHintCount + 1];

  explicit CountryGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rule on `rules` and pushes it.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters m_ausCountryHints.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_JPN_COUNTRYGRAMMARJPN_H
