// UsKeywordTable: building and destroying the keyword ParseStrings.
#include "usa/UsKeywordTable.h"

#include <new>

namespace QV {

void UsKeywordTable::Construct(ZBRL::Allocator* allocator) {
  if (allocator == nullptr) allocator = ZBRL::GetDefaultAllocator();
  m_entries.Construct([allocator](void* place, std::size_t) {
    // Stand-in: every entry is built empty until the table's literals exist.
    new (place) ParseString(allocator, nullptr);
  });
}

void UsKeywordTable::Destroy() noexcept { m_entries.Destroy(); }

}  // namespace QV
