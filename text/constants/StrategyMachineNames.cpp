// StrategyMachineNames: building and releasing the 77 names.
#include "text/constants/StrategyMachineNames.h"

#include <new>

namespace QV {

void StrategyMachineNames::Construct(ZBRL::Allocator* allocator) {
  // Must be set before the members are built, because the lambda below reads m_allocator for each
  // name.
  m_allocator = allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator();
  m_names.Construct([this](void* place, std::size_t k) {
    const std::string_view name = kStrategyMachineNameTable[k];
    new (place) UniString(UniString::ConstructFromCountedText(
        m_allocator, name.data(), static_cast<std::uint32_t>(name.size()), kCharsetLatin1));
  });
}

// Leaves m_allocator as it was, so GetAllocator still returns the same pointer afterwards.
void StrategyMachineNames::Destroy() noexcept { m_names.Destroy(); }

}  // namespace QV
