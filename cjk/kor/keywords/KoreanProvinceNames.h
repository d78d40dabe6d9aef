// KoreanProvinceNames: the word list of the Korean grammars:
// Korean province names without their final word.
//
// The list is sorted by UTF-16 code unit and ends with an empty string;
// the count constant gives the number of entries before it (the length
// its binary search is given).
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterKoreanProvinceNames enters it with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_KOR_KEYWORDS_KOREANPROVINCENAMES_H
#define QV_CJK_KOR_KEYWORDS_KOREANPROVINCENAMES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::KoreanProvinceNames {

extern const UniString s_akusProvinceName[];
inline constexpr std::uint64_t s_kstProvinceNameCount = 9;

}  // namespace QV::KoreanProvinceNames

#endif  // QV_CJK_KOR_KEYWORDS_KOREANPROVINCENAMES_H
