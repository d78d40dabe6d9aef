// JapaneseStreetHintKeywords: the street grammar's hint words, one of them a set of characters.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseStreetHintKeywords enters each, in this order, with its
// name and description. Other units define constants of the same names
// (g_kusKANA_SPACE, g_kusTO and others): each grammar reads the object of
// the unit it includes.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_STREET_HINT_KEYWORDS_H
#define QV_CJK_JPN_HINTS_JAPANESE_STREET_HINT_KEYWORDS_H

#include "text/UniString.h"

namespace QV::JapaneseStreetHintKeywords {

extern const UniString g_kusStreetHintBS;  // 109 kanji, strictly ascending: a set for a one-character search
extern const UniString g_kusKISEN;
extern const UniString g_kusKAN;

}  // namespace QV::JapaneseStreetHintKeywords

#endif  // QV_CJK_JPN_HINTS_JAPANESE_STREET_HINT_KEYWORDS_H
