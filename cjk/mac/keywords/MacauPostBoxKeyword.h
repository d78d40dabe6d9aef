// MacauPostBoxKeyword: the keyword constant of the Macanese delivery-service grammar:
// the Traditional word for post-office box.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterMacauPostBoxKeyword enters each with its name and description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_MAC_KEYWORDS_MACAUPOSTBOXKEYWORD_H
#define QV_CJK_MAC_KEYWORDS_MACAUPOSTBOXKEYWORD_H

#include "text/UniString.h"

namespace QV::MacauPostBoxKeyword {

extern const UniString g_kusYOUZHENXINXIANG;

}  // namespace QV::MacauPostBoxKeyword

#endif  // QV_CJK_MAC_KEYWORDS_MACAUPOSTBOXKEYWORD_H
