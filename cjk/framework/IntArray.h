// IntArray: the growable array of signed 32-bit values (a GrowableBuffer,
// base/GrowableBuffer.h). Class sequences of token patterns are passed as
// IntArrays of TokenClass values.
//
// Thread-safety: as GrowableBuffer.

#ifndef QV_CJK_FRAMEWORK_INTARRAY_H
#define QV_CJK_FRAMEWORK_INTARRAY_H

#include <cstdint>

#include "base/GrowableBuffer.h"

namespace QV::ZBRL {

using IntArray = GrowableBuffer<std::int32_t>;

}  // namespace QV::ZBRL

#endif  // QV_CJK_FRAMEWORK_INTARRAY_H
