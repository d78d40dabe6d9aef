// TaiwanStreetRangeKeywords: keyword constants of the Taiwanese street
// grammar: the words that open a house-number range ("全", "單", "雙", "連").
// They are read by the street rules and registered nowhere.
//
// Built when the library is loaded and read-only afterwards.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_TWN_KEYWORDS_TAIWANSTREETRANGEKEYWORDS_H
#define QV_CJK_TWN_KEYWORDS_TAIWANSTREETRANGEKEYWORDS_H

#include "text/UniString.h"

namespace QV::TaiwanStreetRangeKeywords {

extern const UniString g_kusQUAN;
extern const UniString g_kusDAN;
extern const UniString g_kusSHUANG;
extern const UniString g_kusLIAN;

}  // namespace QV::TaiwanStreetRangeKeywords

#endif  // QV_CJK_TWN_KEYWORDS_TAIWANSTREETRANGEKEYWORDS_H
