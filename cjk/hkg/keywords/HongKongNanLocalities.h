// HongKongNanLocalities: the word list s_akusLocality1BeginNan: Hong Kong locality names that begin with the district word 南.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongNanLocalities enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGNANLOCALITIES_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGNANLOCALITIES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongNanLocalities {

extern const UniString s_akusLocality1BeginNan[];
inline constexpr std::uint64_t s_kstLocality1BeginNanCount = 5;

}  // namespace QV::HongKongNanLocalities

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGNANLOCALITIES_H
