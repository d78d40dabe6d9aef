// Growing, filling and releasing rule stacks.

#include "cjk/framework/RuleStack.h"

#include <limits>
#include <new>

#include "base/Exceptions.h"

namespace QV {

namespace {

const RuleHandle g_emptyRuleHandle;

// Bytes of n handles; a count whose size cannot be expressed is refused as
// an allocation that cannot be served.
std::uint64_t BytesFor(ZBRL::Allocator* allocator, std::uint64_t n) {
  if (n > std::numeric_limits<std::uint64_t>::max() / sizeof(RuleHandle)) {
    throw ZBRL::Exception::OutOfMemoryException(allocator->GetName(),
                                                std::numeric_limits<std::uint64_t>::max());
  }
  return n * sizeof(RuleHandle);
}

}  // namespace

void RuleStack::Reserve(std::uint64_t n) {
  if (m_capacity >= n) return;
  const std::uint64_t bytes = BytesFor(m_allocator, n);
  if (m_capacity == 0) {
    m_items = static_cast<RuleHandle*>(ZBRL::Allocate(m_allocator, bytes));
    m_capacity = n;
    return;
  }
  const std::uint64_t oldBytes = m_capacity * sizeof(RuleHandle);
  if (m_allocator->TryResize(m_items, oldBytes, bytes)) {
    m_capacity = n;
    return;
  }
  auto* items = static_cast<RuleHandle*>(ZBRL::Allocate(m_allocator, bytes));
  // Handles are plain values: moving them to the new array keeps every use
  // (the copy-then-release of the old slots leaves each count as it was).
  for (std::uint64_t i = 0; i < m_count; ++i) new (&items[i]) RuleHandle(m_items[i]);
  m_allocator->Free(m_items, oldBytes);
  m_items = items;
  m_capacity = n;
}

std::uint64_t RuleStack::Push(const RuleHandle& handle) {
  const std::uint64_t index = m_count;
  // A handle inside the array moves with it when the array grows.
  const bool inside = m_items != nullptr && &handle >= m_items && &handle < m_items + m_count;
  const std::uint64_t from = inside ? static_cast<std::uint64_t>(&handle - m_items) : 0;
  Reserve(m_count + 1);
  const RuleHandle& source = inside ? m_items[from] : handle;
  new (&m_items[index]) RuleHandle(source.Share());
  ++m_count;
  return index;
}

void RuleStack::Assign(const RuleStack& other) {
  if (&other == this) return;
  if (m_capacity < other.m_count) {
    // The new array first: a refused allocation leaves this stack as it was.
    auto* items = static_cast<RuleHandle*>(
        ZBRL::Allocate(m_allocator, BytesFor(m_allocator, other.m_count)));
    Destroy();
    m_items = items;
    m_capacity = other.m_count;
  }
  while (m_count > other.m_count) m_items[--m_count].Release();
  for (std::uint64_t i = 0; i < other.m_count; ++i) {
    const RuleHandle& given = other.m_items[i];
    if (i < m_count) {
      if (m_items[i].node == given.node) continue;
      const RuleHandle shared = given.Share();
      m_items[i].Release();
      m_items[i] = shared;
    } else {
      new (&m_items[i]) RuleHandle(given.Share());
      ++m_count;
    }
  }
}

void RuleStack::Destroy() {
  while (m_count > 0) m_items[--m_count].Release();
  if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(RuleHandle));
  m_items = nullptr;
  m_capacity = 0;
}

const RuleHandle& RuleStack::At(std::uint64_t index) const {
  return index < m_count ? m_items[index] : g_emptyRuleHandle;
}

}  // namespace QV
