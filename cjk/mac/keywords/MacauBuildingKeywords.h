// MacauBuildingKeywords: keyword constants of the Macanese grammars: building, block and
// basement words and the Broadway theatre (its second character the
// compatibility form U+F934 of "老").
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterMacauBuildingKeywords enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_MAC_KEYWORDS_MACAUBUILDINGKEYWORDS_H
#define QV_CJK_MAC_KEYWORDS_MACAUBUILDINGKEYWORDS_H

#include "text/UniString.h"

namespace QV::MacauBuildingKeywords {

extern const UniString g_kusDONG;
extern const UniString g_kusHUI;
extern const UniString g_kusSHA;
extern const UniString g_kusZUO;
extern const UniString g_kusBROADWAY;
extern const UniString g_kusSHA2;
extern const UniString g_kusDIXIAPU;
extern const UniString g_kusDIKU;
extern const UniString g_kusSHANZHUANG;

}  // namespace QV::MacauBuildingKeywords

#endif  // QV_CJK_MAC_KEYWORDS_MACAUBUILDINGKEYWORDS_H
