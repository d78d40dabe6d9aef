// TaiwanLocalityKeywords: keyword constants of the Taiwanese grammars: city, county,
// area and island words and the ideographic space.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterTaiwanLocalityKeywords enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_TWN_KEYWORDS_TAIWANLOCALITYKEYWORDS_H
#define QV_CJK_TWN_KEYWORDS_TAIWANLOCALITYKEYWORDS_H

#include "text/UniString.h"

namespace QV::TaiwanLocalityKeywords {

extern const UniString g_kusSHI;
extern const UniString g_kusDIQU;
extern const UniString g_kusXIAN;
extern const UniString g_kusQU;
extern const UniString g_kusZIZHIZHOU;
extern const UniString g_kusXIANTrad;
extern const UniString g_kusDAO;
extern const UniString g_kusKANA_SPACE;

}  // namespace QV::TaiwanLocalityKeywords

#endif  // QV_CJK_TWN_KEYWORDS_TAIWANLOCALITYKEYWORDS_H
