// ProvinceGrammarCHN: the province grammar of Chinese addresses: the full name of a province-level division, else its abbreviation.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the rules read.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_CHN_PROVINCEGRAMMARCHN_H
#define QV_CJK_CHN_PROVINCEGRAMMARCHN_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class ProvinceGrammarCHN : public ElementGrammarOf<ProvinceGrammarCHN> {
 public:
  explicit ProvinceGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);

  // The full names of the province-level divisions in the order they are
  // tried, then an empty string.
  static const UniString ProvinceHints[];
  static constexpr std::uint64_t s_kstProvinceHintsCount = 35;
};

}  // namespace QV

#endif  // QV_CJK_CHN_PROVINCEGRAMMARCHN_H
