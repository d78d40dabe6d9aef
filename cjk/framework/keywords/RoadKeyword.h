// RoadKeyword: keyword constants of the CJK grammars: the road word 路.
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterRoadKeyword enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_ROADKEYWORD_H
#define QV_CJK_FRAMEWORK_KEYWORDS_ROADKEYWORD_H

#include "text/UniString.h"

namespace QV::RoadKeyword {

extern const UniString g_kusLU;

}  // namespace QV::RoadKeyword

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_ROADKEYWORD_H
