// Allocator base behaviour and the throwing allocation entry point.

#include "base/Allocator.h"

namespace QV::ZBRL {

bool Allocator::TryResize(void*, std::uint64_t, std::uint64_t) { return false; }

void Allocator::IncreaseBudget(std::uint64_t) {}

// Returns normally for every amount, so a caller reserving from an allocator without an override
// carries on as if the reservation had succeeded.
void Allocator::ReserveBudget(std::uint64_t) {}

std::uint64_t Allocator::GetAvailable() const { return 0; }

std::uint64_t Allocator::GetFreeBytes() const { return 0; }

std::uint64_t Allocator::GetUsed() const { return 0; }

std::uint64_t Allocator::ReservedQuery() const { return 0; }

void* Allocate(Allocator* allocator, std::uint64_t size) {
  if (allocator == nullptr) throw Exception::AssertException("allocator != nullptr");
  void* pointer = allocator->Allocate(size);
  // A size of 0 gets no special treatment: an allocator that answers it with null makes this throw
  // too.
  if (pointer == nullptr) throw Exception::OutOfMemoryException(allocator->GetName(), size);
  return pointer;
}

}  // namespace QV::ZBRL
