// HongKongDongLocality: the locality name 東涌, which begins with the district word 東.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterHongKongDongLocality enters each with its name and
// description, in this order.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_HKG_KEYWORDS_HONGKONGDONGLOCALITY_H
#define QV_CJK_HKG_KEYWORDS_HONGKONGDONGLOCALITY_H

#include "text/UniString.h"

namespace QV::HongKongDongLocality {

extern const UniString g_kusDonYong;

}  // namespace QV::HongKongDongLocality

#endif  // QV_CJK_HKG_KEYWORDS_HONGKONGDONGLOCALITY_H
