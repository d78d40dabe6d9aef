// The shared constants of the record model, built once in a fixed order on
// first use and only read afterwards:
//
//   1. the empty item: three empty texts on the default allocator, numbers 0;
//   2. a NopHeapManager, the allocator that refuses every request;
//   3. EmptyElementItemList: a list without items on that NopHeapManager,
//      returned by lookups that find no list; it must only be read;
//   4. DefaultSeparatorSet: the 26 separator characters U+0020, U+002D,
//      U+00A0, U+2000-U+200B, U+2010-U+2015, U+202F, U+205F, U+3000, U+FF0D
//      and U+FEFF used to split element texts into items.
//
// Thread-safety: the first call builds all four (under the C++ guarantee for
// function-local statics); every thread may read them afterwards.

#ifndef QV_MODEL_RECORDCONSTANTS_H
#define QV_MODEL_RECORDCONSTANTS_H

#include "model/ElementItem.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

const ElementItem& EmptyElementItem();
const ElementItemList& EmptyElementItemList();
const UniString& DefaultSeparatorSet();

}  // namespace QV

#endif  // QV_MODEL_RECORDCONSTANTS_H
