// ByteStringList: filling and releasing the list.
#include "usa/ByteStringList.h"

#include <cstring>
#include <new>

namespace QV {

ByteStringList::ByteStringList(ZBRL::Allocator* allocator)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_nodes{m_allocator, 0, nullptr, 0, 0},
      m_first(nullptr),
      m_last(nullptr),
      m_cursor(nullptr),
      m_count(0) {}

void ByteStringList::Append(const ByteString& text) {
  if (m_nodes.count == m_nodes.capacity) {
    const std::uint64_t capacity = m_nodes.capacity == 0 ? 8 : 2 * std::uint64_t{m_nodes.capacity};
    if (capacity > UINT32_MAX / sizeof(Node*)) {
      throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), capacity * sizeof(Node*));
    }
    auto** nodes = static_cast<Node**>(ZBRL::Allocate(m_allocator, capacity * sizeof(Node*)));
    if (m_nodes.count > 0) std::memcpy(nodes, m_nodes.nodes, m_nodes.count * sizeof(Node*));
    if (m_nodes.nodes != nullptr) m_allocator->Free(m_nodes.nodes, m_nodes.capacity * sizeof(Node*));
    m_nodes.nodes = nodes;
    m_nodes.capacity = static_cast<std::uint32_t>(capacity);
  }
  void* block = ZBRL::Allocate(m_allocator, sizeof(Node));
  Node* node;
  try {
    node = new (block) Node{ByteString(m_allocator, text), nullptr, m_last};
  } catch (...) {
    m_allocator->Free(block, sizeof(Node));
    throw;
  }
  if (m_last != nullptr) m_last->next = node;
  if (m_first == nullptr) m_first = node;
  m_last = node;
  m_nodes.nodes[m_nodes.count++] = node;
  ++m_count;
}

void ByteStringList::Clear() noexcept {
  while (m_nodes.count > 0) {
    Node* node = m_nodes.nodes[--m_nodes.count];
    node->~Node();
    m_allocator->Free(node, sizeof(Node));
  }
  if (m_nodes.nodes != nullptr) m_allocator->Free(m_nodes.nodes, m_nodes.capacity * sizeof(Node*));
  m_nodes.nodes = nullptr;
  m_nodes.capacity = 0;
  // The nodes are gone: nothing may point at them any more.
  m_first = m_last = m_cursor = nullptr;
  m_count = 0;
}

}  // namespace QV
