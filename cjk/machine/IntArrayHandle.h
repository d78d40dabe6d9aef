// IntArrayHandle: the counted handle of an IntArray that tokens and the
// machine record share {allocator, array, array size, count}. It is the
// rule framework's SharedWordArrayHandle: Share adds a use; Release drops
// one and empties the handle, and the last release frees the array's items,
// the array and the count.
//
// Thread-safety: counts are plain integers; one thread at a time.

#ifndef QV_CJK_MACHINE_INTARRAYHANDLE_H
#define QV_CJK_MACHINE_INTARRAYHANDLE_H

#include "cjk/framework/SharedWordArrayHandle.h"

namespace QV {

using IntArrayHandle = SharedWordArrayHandle;

}  // namespace QV

#endif  // QV_CJK_MACHINE_INTARRAYHANDLE_H
