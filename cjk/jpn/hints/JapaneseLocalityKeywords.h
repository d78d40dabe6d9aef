// JapaneseLocalityKeywords: the locality words of the locality grammar.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseLocalityKeywords enters each, in this order, with its
// name and description. Other units define constants of the same names
// (g_kusKANA_SPACE, g_kusTO and others): each grammar reads the object of
// the unit it includes.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_LOCALITY_KEYWORDS_H
#define QV_CJK_JPN_HINTS_JAPANESE_LOCALITY_KEYWORDS_H

#include "text/UniString.h"

namespace QV::JapaneseLocalityKeywords {

extern const UniString g_kusSHIGUN;
extern const UniString g_kusGUN;
extern const UniString g_kusSHI;
extern const UniString g_kusSHIMA;
extern const UniString g_kusKU;
extern const UniString g_kusSHIMAKU;
extern const UniString g_kusHISHISHI;
extern const UniString g_kusNONOICHISHI;
extern const UniString g_kusICHIBASHI;
extern const UniString g_kusIMAICHISHI;
extern const UniString g_kusKANZAKIGUN;
extern const UniString g_kusMURA;
extern const UniString g_kusMACHI;
extern const UniString g_kusKYOKU;
extern const UniString g_kusCHO;

}  // namespace QV::JapaneseLocalityKeywords

#endif  // QV_CJK_JPN_HINTS_JAPANESE_LOCALITY_KEYWORDS_H
