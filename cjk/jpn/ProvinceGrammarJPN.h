// ProvinceGrammarJPN: the prefecture grammar of Japanese addresses
// (TOKEN_CLASS_PV). Kanji: a short name and one of the suffixes 県, 府, 都,
// 道. Latin letters: fixed spellings and misspellings of Hokkaido, Tokyo,
// Akita, Tokushima and Hiroshima; a romanised name and a suffix word (KEN,
// FU, DO, PREFECTURE, PREF, PVN, VPN) unless it is written as a city; the
// names of s_akusProvinceLatinNames; "JP-" and two digits; and two guesses,
// a detached "FU" and "OSAKAFU" at a line start.
//
// Start rules in the order tried: ProvinceKen, ProvinceFu, ProvinceTo,
// ProvinceDo, ProvinceLatin3, ProvinceLatin0, ProvinceLatin1, ProvinceLatin2.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_JPN_PROVINCEGRAMMARJPN_H
#define QV_CJK_JPN_PROVINCEGRAMMARJPN_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class ProvinceGrammarJPN : public ElementGrammarOf<ProvinceGrammarJPN> {
 public:
  // The romanised prefectures but Tokyo, longest first (of two names that
  // begin at the same place the longer is found), then the empty string
  // that ends the list. Read in order; not registered. Built at load.
  static constexpr std::uint64_t kProvinceLatinNameCount = 46;
  static const UniString s_akusProvinceLatinNames[kProvinceLatinNameCount + 1];

  // The Kanji suffixes, in the order they are registered: 都, 府, 県, 道.
  static constexpr std::uint64_t kSuffixCount = 4;
  static const UniString m_oPatternList[kSuffixCount];

  explicit ProvinceGrammarJPN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the four suffixes, then the Tokyo and Kyoto keywords.
  static void RegisterWords(KeywordRegistry& registry);
};

}  // namespace QV

#endif  // QV_CJK_JPN_PROVINCEGRAMMARJPN_H
