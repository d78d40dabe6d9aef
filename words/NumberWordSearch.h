// A search for a number written anywhere inside a text: a digit 1 to 9, a
// cardinal word ONE to TWENTY or an ordinal word FIRST to TWENTY NINETH, as
// a substring (so "BONE" holds ONE). The caller upper-cases the text; the
// comparison is exact.
//
// Thread-safety: reads constant tables only.

#ifndef QV_WORDS_NUMBERWORDSEARCH_H
#define QV_WORDS_NUMBERWORDSEARCH_H

#include "text/UniString.h"

namespace QV {

bool ContainsNumberWord(const UniString& text);

}  // namespace QV

#endif  // QV_WORDS_NUMBERWORDSEARCH_H
