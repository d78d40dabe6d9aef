// MacauTitleKeywords: keyword constants of the Macanese contact grammar: the titles
// Ms., Madam and Mr.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterMacauTitleKeywords enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_MAC_KEYWORDS_MACAUTITLEKEYWORDS_H
#define QV_CJK_MAC_KEYWORDS_MACAUTITLEKEYWORDS_H

#include "text/UniString.h"

namespace QV::MacauTitleKeywords {

extern const UniString g_kusNUSHI;
extern const UniString g_kusFUREN;
extern const UniString g_kusXIANSHENG;

}  // namespace QV::MacauTitleKeywords

#endif  // QV_CJK_MAC_KEYWORDS_MACAUTITLEKEYWORDS_H
