// MacauStreetKeywords: keyword constants of the Macanese street grammar: street-name
// words, the three forms of "樓" (U+697C, U+6A13 and the compatibility
// form U+F94C) and "沙".
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterMacauStreetKeywords enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_MAC_KEYWORDS_MACAUSTREETKEYWORDS_H
#define QV_CJK_MAC_KEYWORDS_MACAUSTREETKEYWORDS_H

#include "text/UniString.h"

namespace QV::MacauStreetKeywords {

extern const UniString g_kusDAXUE;
extern const UniString g_kusZUO;
extern const UniString g_kusJINLONG;
extern const UniString g_kusJINJI;
extern const UniString g_kusLOU;
extern const UniString g_kusLOU2;
extern const UniString g_kusLOU3;
extern const UniString g_kusSHA;
extern const UniString g_kusZI;
extern const UniString g_kusHONGCHUANGMENG;

}  // namespace QV::MacauStreetKeywords

#endif  // QV_CJK_MAC_KEYWORDS_MACAUSTREETKEYWORDS_H
