// Counted CJK token handles.

#include "cjk/framework/CjkToken.h"

#include <new>

namespace QV {

CjkTokenHandle CjkTokenHandle::Make(ZBRL::Allocator* allocator, std::int32_t tokenClass,
                                    const MatchInfo& info) {
  auto* count = static_cast<std::int32_t*>(ZBRL::Allocate(allocator, sizeof(std::int32_t)));
  void* storage;
  try {
    storage = ZBRL::Allocate(allocator, sizeof(CjkToken));
  } catch (...) {
    allocator->Free(count, sizeof(std::int32_t));
    throw;
  }
  *count = 1;
  return CjkTokenHandle{allocator, new (storage) CjkToken(tokenClass, info), sizeof(CjkToken),
                        count};
}

void CjkTokenHandle::Release() {
  const CjkTokenHandle held = *this;
  *this = CjkTokenHandle();
  if (held.count == nullptr) return;
  if (--*held.count > 0) return;
  if (held.token != nullptr) {
    held.token->~CjkToken();
    held.allocator->Free(held.token, held.tokenSize);
  }
  held.allocator->Free(held.count, sizeof(std::int32_t));
}

}  // namespace QV
