// AnnotationKeywords: keyword constants of the CJK grammars: annotation words and a Latin "MACAU".
//
// Built when the library is loaded and read-only afterwards;
// KeywordRegistry::RegisterAnnotationKeywords enters each with its name and
// description.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_ANNOTATIONKEYWORDS_H
#define QV_CJK_FRAMEWORK_KEYWORDS_ANNOTATIONKEYWORDS_H

#include "text/UniString.h"

namespace QV::AnnotationKeywords {

extern const UniString g_kusYIHEDUI;
extern const UniString g_kusPYIHEDUIP;
extern const UniString g_kusSHOU;
extern const UniString g_kusZHONG;
extern const UniString g_kusMACAUL;

}  // namespace QV::AnnotationKeywords

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_ANNOTATIONKEYWORDS_H
