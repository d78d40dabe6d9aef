// MacauKeywords: keyword constants of the CJK grammars: Macau place names.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterMacauKeywords enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_MACAUKEYWORDS_H
#define QV_CJK_FRAMEWORK_KEYWORDS_MACAUKEYWORDS_H

#include "text/UniString.h"

namespace QV::MacauKeywords {

extern const UniString g_kusMACAU;
extern const UniString g_kusTAIPA;
extern const UniString g_kusCOTAICITY;
extern const UniString g_kusCOLOANE;
extern const UniString g_kusAOMEN;
extern const UniString g_kusDONGBEI;
extern const UniString g_kusHEISHAHUANMA;
extern const UniString g_kusHEISHAHUANMA2;
extern const UniString g_kusHEISHAHUAN;
extern const UniString g_kusHEISHAHUAN2;

}  // namespace QV::MacauKeywords

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_MACAUKEYWORDS_H
