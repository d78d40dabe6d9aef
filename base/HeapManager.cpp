// HeapManager: C-heap allocation within a budget, optionally reserved from a
// parent allocator.

#include "base/HeapManager.h"

#include <cstdlib>

namespace QV::ZBRL {

HeapManager::HeapManager(std::uint64_t budget, const char* name)
    : HeapManager(nullptr, budget, name) {}

HeapManager::HeapManager(Allocator* parent, std::uint64_t budget, const char* name)
    : Allocator(budget, name), m_parent(parent), m_used(0) {}

HeapManager HeapManager::ConstructChild(Allocator* parent, std::uint64_t budget,
                                        const char* name) {
  if (parent == nullptr) throw Exception::AssertException("parent != nullptr");
  // Reserve first: when the parent refuses, no child exists whose
  // destructor would hand back a budget that was never taken.
  parent->ReserveBudget(budget);
  return HeapManager(parent, budget, name);
}

HeapManager::~HeapManager() {
  if (m_parent != nullptr) m_parent->IncreaseBudget(m_budget);
}

void* HeapManager::Allocate(std::uint64_t size) {
  if (WouldPassBudget(m_used, size, m_budget)) return nullptr;
  void* pointer = std::malloc(size);
  if (pointer != nullptr) m_used += size;
  return pointer;
}

void HeapManager::Free(void* pointer, std::uint64_t size) {
  std::free(pointer);
  m_used -= size;
}

void HeapManager::IncreaseBudget(std::uint64_t bytes) {
  m_budget = RaisedBudget(m_budget, bytes);
}

void HeapManager::ReserveBudget(std::uint64_t bytes) {
  if (WouldPassBudget(m_used, bytes, m_budget)) {
    throw Exception::OutOfMemoryException(GetName(), bytes);
  }
  m_budget -= bytes;
}

std::uint64_t HeapManager::GetAvailable() const {
  return LeftOfBudget(m_budget, m_used);
}

std::uint64_t HeapManager::GetFreeBytes() const { return GetAvailable(); }

std::uint64_t HeapManager::GetUsed() const { return m_used; }

bool HeapManager::IsInUse() const { return m_used != 0; }

}  // namespace QV::ZBRL
