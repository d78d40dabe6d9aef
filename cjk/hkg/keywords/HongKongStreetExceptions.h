// HongKongStreetExceptions: the word list s_akusStreetExceptList: Hong Kong village and place names at which no dependent locality begins.
//
// Sorted by UTF-16 code unit (equal words side by side where the data
// holds them twice), then an empty string; the count constant gives the
// number of words before it, the length a binary search is given. Built
// when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongStreetExceptions enters it.
//
// Thread-safety: immutable after load; any thread may read it.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGSTREETEXCEPTIONS_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGSTREETEXCEPTIONS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::HongKongStreetExceptions {

extern const UniString s_akusStreetExceptList[];
inline constexpr std::uint64_t s_kstStreetExceptListCount = 77;

}  // namespace QV::HongKongStreetExceptions

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGSTREETEXCEPTIONS_H
