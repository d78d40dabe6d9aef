// KanaHelpers: the ordering symbols that number the sub-blocks of Japanese
// and Chinese addresses (イ号, 甲), read by the UniString kana tests and
// directly by the CJK grammars.
//
// The table is built on the default allocator the first time it is asked for,
// and in any case while the library is loaded; it is released at exit and
// never changes in between, so any thread may read it.
#pragma once

#include <array>
#include <cstddef>

#include "text/UniString.h"

namespace QV {

// In this order: the 47 katakana of the iroha order (イロハニホヘト...), the
// ten heavenly stems 甲乙丙丁戊己庚辛壬癸, the first seven iroha katakana
// イロハニホヘト, and 口子寅無.
inline constexpr std::size_t kOrderingSymbolStringCount = 4;
const std::array<UniString, kOrderingSymbolStringCount>& OrderingSymbolStrings();

}  // namespace QV
