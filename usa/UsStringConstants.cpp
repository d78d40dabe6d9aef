// UsStringConstants: building and destroying the constant ByteStrings.
#include "usa/UsStringConstants.h"

#include <new>

namespace QV {

namespace {

// The literal of each entry; null builds the entry empty.
constexpr const char* kLiterals[UsStringConstants::kCount] = {
    "\r", "\n", "\r\n", " ",
    // Stand-in: entries 4-28 are not filled in yet.
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr,
    "|",
};

}  // namespace

void UsStringConstants::Construct(ZBRL::Allocator* allocator) {
  if (allocator == nullptr) allocator = ZBRL::GetDefaultAllocator();
  m_entries.Construct([allocator](void* place, std::size_t index) {
    new (place) ByteString(allocator, kLiterals[index]);
  });
}

void UsStringConstants::Destroy() noexcept { m_entries.Destroy(); }

}  // namespace QV
