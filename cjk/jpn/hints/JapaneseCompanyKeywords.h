// JapaneseCompanyKeywords: the company words of the company grammar.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterJapaneseCompanyKeywords enters each, in this order, with its
// name and description. Other units define constants of the same names
// (g_kusKANA_SPACE, g_kusTO and others): each grammar reads the object of
// the unit it includes.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_COMPANY_KEYWORDS_H
#define QV_CJK_JPN_HINTS_JAPANESE_COMPANY_KEYWORDS_H

#include "text/UniString.h"

namespace QV::JapaneseCompanyKeywords {

extern const UniString g_kusSHITEN;
extern const UniString g_kusKABUSHIKIKAISHASYMBOL;
extern const UniString g_kusNAI;
extern const UniString g_kusSAMA;
extern const UniString g_kusCHI;
extern const UniString g_kusHAYASHI;
extern const UniString g_kusKABUSHIKIGAISHA;
extern const UniString g_kusHONSHA;
extern const UniString g_kusKABU;
extern const UniString g_kusKABU2;

}  // namespace QV::JapaneseCompanyKeywords

#endif  // QV_CJK_JPN_HINTS_JAPANESE_COMPANY_KEYWORDS_H
