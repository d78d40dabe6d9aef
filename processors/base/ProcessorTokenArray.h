// ProcessorTokenArray: processor tokens held in place, grown exactly (the
// processor starts one with capacity 50); copies are deep (text and
// candidate bits).

#ifndef QV_PROCESSORS_PROCESSORTOKENARRAY_H
#define QV_PROCESSORS_PROCESSORTOKENARRAY_H

#include "processors/base/RecordArray.h"
#include "words/ProcessorToken.h"

namespace QV {

using ProcessorTokenArray = RecordArray<ProcessorToken>;

}  // namespace QV

#endif  // QV_PROCESSORS_PROCESSORTOKENARRAY_H
