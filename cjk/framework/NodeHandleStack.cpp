// The growable stack of counted node handles.

#include "cjk/framework/NodeHandleStack.h"

#include <cstring>
#include <limits>

#include "base/Exceptions.h"

namespace QV {

NodeHandleStack::~NodeHandleStack() {
  ReleaseAll();
  if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(NodeHandle));
}

void NodeHandleStack::Reserve(std::uint64_t n) {
  if (n <= m_capacity) return;
  if (n > std::numeric_limits<std::uint64_t>::max() / sizeof(NodeHandle)) {
    throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(),
                                                std::numeric_limits<std::uint64_t>::max());
  }
  const std::uint64_t bytes = n * sizeof(NodeHandle);
  if (m_items == nullptr) {
    m_items = static_cast<NodeHandle*>(ZBRL::Allocate(m_allocator, bytes));
    m_capacity = n;
    return;
  }
  if (m_allocator->TryResize(m_items, m_capacity * sizeof(NodeHandle), bytes)) {
    m_capacity = n;
    return;
  }
  // Moving the handles bytewise keeps every count as it is (the same as
  // copying each handle and releasing the old one).
  NodeHandle* fresh = static_cast<NodeHandle*>(ZBRL::Allocate(m_allocator, bytes));
  if (m_count != 0) {
    std::memcpy(static_cast<void*>(fresh), static_cast<const void*>(m_items),
                m_count * sizeof(NodeHandle));
  }
  m_allocator->Free(m_items, m_capacity * sizeof(NodeHandle));
  m_items = fresh;
  m_capacity = n;
}

void NodeHandleStack::Push(const NodeHandle& handle) {
  // Read the argument before the array may move: it can lie inside it.
  const NodeHandle copy = handle;
  if (m_count == m_capacity) Reserve(m_count + 1);
  m_items[m_count] = copy.Share();
  ++m_count;
}

void NodeHandleStack::PopAndRelease() {
  if (m_count == 0) return;
  --m_count;
  NodeHandle top = m_items[m_count];
  top.Release();
}

void NodeHandleStack::ReleaseAll() {
  while (m_count != 0) PopAndRelease();
}

}  // namespace QV
