// SharedWordArrayHandle: counted handle of a scan state's per-line word
// array, read by leaves by position. The last release frees the array's items
// (through the array's own allocator), the array object and the count.
//
// Thread-safety: counts are plain integers; one thread at a time.

#ifndef QV_CJK_FRAMEWORK_SHAREDWORDARRAYHANDLE_H
#define QV_CJK_FRAMEWORK_SHAREDWORDARRAYHANDLE_H

#include <cstdint>
#include <memory>

#include "base/Allocator.h"
#include "cjk/framework/IntArray.h"

namespace QV {

struct SharedWordArrayHandle {
  ZBRL::Allocator* allocator = nullptr;
  ZBRL::IntArray* array = nullptr;
  std::uint64_t arraySize = 0;
  std::int32_t* count = nullptr;

  bool IsEmpty() const { return array == nullptr; }
  std::int32_t GetCount() const { return count != nullptr ? *count : 0; }
  SharedWordArrayHandle Share() const {
    if (count != nullptr) ++*count;
    return *this;
  }
  // Drops this handle's use and empties it.
  void Release() {
    const SharedWordArrayHandle held = *this;
    *this = SharedWordArrayHandle();
    if (held.count == nullptr || --*held.count > 0) return;
    if (held.array != nullptr) {
      std::destroy_at(held.array);
      held.allocator->Free(held.array, held.arraySize);
    }
    held.allocator->Free(held.count, sizeof(std::int32_t));
  }
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_SHAREDWORDARRAYHANDLE_H
