// JapaneseMuragoKeywords: the village-and-district word, its reading and the ideographic space.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseMuragoKeywords enters each, in this order, with its
// name and description. Other units define constants of the same names
// (g_kusKANA_SPACE, g_kusTO and others): each grammar reads the object of
// the unit it includes.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_MURAGO_KEYWORDS_H
#define QV_CJK_JPN_HINTS_JAPANESE_MURAGO_KEYWORDS_H

#include "text/UniString.h"

namespace QV::JapaneseMuragoKeywords {

extern const UniString g_kusMURAGO;
extern const UniString g_kusMURAGO_KANA;
extern const UniString g_kusKANA_SPACE;

}  // namespace QV::JapaneseMuragoKeywords

#endif  // QV_CJK_JPN_HINTS_JAPANESE_MURAGO_KEYWORDS_H
