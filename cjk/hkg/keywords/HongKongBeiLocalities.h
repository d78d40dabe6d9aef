// HongKongBeiLocalities: the word list s_akusLocality1BeginBei: Hong Kong locality names that begin with the district word 北.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongBeiLocalities enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGBEILOCALITIES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGBEILOCALITIES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongBeiLocalities {

extern const UniString s_akusLocality1BeginBei[];
inline constexpr std::uint64_t s_kstLocality1BeginBeiCount = 3;

}  // namespace QV::HongKongBeiLocalities

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGBEILOCALITIES_H
