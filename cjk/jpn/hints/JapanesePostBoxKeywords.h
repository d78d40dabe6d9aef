// JapanesePostBoxKeywords: the post-box words of the delivery-service grammar.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapanesePostBoxKeywords enters each, in this order, with its
// name and description. Other units define constants of the same names
// (g_kusKANA_SPACE, g_kusTO and others): each grammar reads the object of
// the unit it includes.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_POST_BOX_KEYWORDS_H
#define QV_CJK_JPN_HINTS_JAPANESE_POST_BOX_KEYWORDS_H

#include "text/UniString.h"

namespace QV::JapanesePostBoxKeywords {

extern const UniString g_kusPSC;
extern const UniString g_kusPSCFullWidth;
extern const UniString g_kusBOX;
extern const UniString g_kusBOXFullWidth;

}  // namespace QV::JapanesePostBoxKeywords

#endif  // QV_CJK_JPN_HINTS_JAPANESE_POST_BOX_KEYWORDS_H
