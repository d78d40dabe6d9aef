// CountryHints: the word list of the Taiwanese country grammar: the names
// of Taiwan in Latin, Greek, Cyrillic, Arabic, Han and Hangul script.
//
// The list is sorted by UTF-16 code unit and ends with an empty string; the
// count constant gives the number of entries before it (the length its
// binary search is given). Built when the library is loaded and read-only
// afterwards; KeywordRegistry::RegisterCountryHints enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_TWN_KEYWORDS_COUNTRYHINTS_H
#define QV_CJK_TWN_KEYWORDS_COUNTRYHINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::CountryHints {

extern const UniString s_akusCountryHints[];
inline constexpr std::uint64_t s_kstCountryHintsCount = 14;

}  // namespace QV::CountryHints

#endif  // QV_CJK_TWN_KEYWORDS_COUNTRYHINTS_H
