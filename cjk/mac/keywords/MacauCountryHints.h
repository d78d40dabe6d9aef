// MacauCountryHints: the word list of the Macanese country grammar: the names of
// Macau in Latin, Greek, Cyrillic, Arabic and Katakana script.
//
// The list is sorted by UTF-16 code unit and ends with an empty string; the
// count constant gives the number of entries before it (the length its
// binary search is given). Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterMacauCountryHints enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_MAC_KEYWORDS_MACAUCOUNTRYHINTS_H
#define QV_CJK_MAC_KEYWORDS_MACAUCOUNTRYHINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::MacauCountryHints {

extern const UniString s_akusCountryHintsSorted[];
inline constexpr std::uint64_t s_kstCountryHintsSortedCount = 12;

}  // namespace QV::MacauCountryHints

#endif  // QV_CJK_MAC_KEYWORDS_MACAUCOUNTRYHINTS_H
