// ByteStringList: insertion, splitting and release.
#include "usa/ByteStringList.h"

#include <cstring>
#include <new>

#include "base/Exceptions.h"
#include "base/GrowthRule.h"

namespace QV {

// Keeps texts in a doubly linked chain built around a cursor, with a separate pointer array that
// owns the nodes. Insertion goes through InsertAfterCursor: Append first moves the cursor to the
// end, and Split calls it once for each piece, so the pieces follow text order. RemoveAll frees
// nodes by walking the array, not the chain, and Clear then releases the array too. Member order
// matters: m_nodes is initialised from m_allocator, which must be declared before it.
ByteStringList::ByteStringList(ZBRL::Allocator* allocator)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_nodes{m_allocator, 1, nullptr, 0, 0},
      m_first(nullptr),
      m_last(nullptr),
      m_cursor(nullptr),
      m_count(0) {
  GrowNodeArray(kInitialNodeCapacity);
}

void ByteStringList::GrowNodeArray(std::uint64_t capacity) {
  // The limit keeps the byte size within 32 bits, so the casts of capacity below lose nothing.
  if (capacity > UINT32_MAX / sizeof(Node*)) {
    throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), capacity * sizeof(Node*));
  }
  const std::uint64_t oldBytes = std::uint64_t{m_nodes.capacity} * sizeof(Node*);
  const std::uint64_t bytes = capacity * sizeof(Node*);
  if (m_nodes.nodes != nullptr && m_allocator->TryResize(m_nodes.nodes, oldBytes, bytes)) {
    m_nodes.capacity = static_cast<std::uint32_t>(capacity);
    return;
  }
  auto** nodes = static_cast<Node**>(ZBRL::Allocate(m_allocator, bytes));
  if (m_nodes.count > 0) std::memcpy(nodes, m_nodes.nodes, m_nodes.count * sizeof(Node*));
  if (m_nodes.nodes != nullptr) m_allocator->Free(m_nodes.nodes, oldBytes);
  m_nodes.nodes = nodes;
  m_nodes.capacity = static_cast<std::uint32_t>(capacity);
}

void ByteStringList::InsertAfterCursor(const char* text, std::uint32_t length) {
  const std::uint64_t wanted = std::uint64_t{m_nodes.count} + 1;
  // The array grows before the node exists, so storing the finished node cannot fail and leak it.
  if (wanted > m_nodes.capacity) GrowNodeArray(ZBRL::GrowCapacity(1, wanted));
  void* block = ZBRL::Allocate(m_allocator, sizeof(Node));
  Node* node;
  try {
    node = new (block) Node{ByteString(m_allocator, text, length), nullptr, nullptr};
  } catch (...) {
    m_allocator->Free(block, sizeof(Node));
    throw;
  }
  m_nodes.nodes[m_nodes.count++] = node;
  if (m_cursor != nullptr) {
    // The old successor must be read before m_cursor->next is overwritten below.
    node->next = m_cursor->next;
    node->previous = m_cursor;
    if (m_cursor == m_last) {
      m_last = node;
    } else {
      m_cursor->next->previous = node;
    }
    m_cursor->next = node;
  } else {
    if (m_first != nullptr) {
      node->next = m_first;
      m_first->previous = node;
    } else {
      m_last = node;
    }
    m_first = node;
  }
  ++m_count;
  m_cursor = node;
}

void ByteStringList::Append(const ByteString& text) {
  // On an empty list this gives a null cursor, and the insertion at the front is then also the
  // end.
  m_cursor = m_last;
  InsertAfterCursor(text.GetBuffer(), text.GetLength());
}

std::uint32_t ByteStringList::Split(const ByteString& text, const ByteString& separator,
                                    std::uint32_t* count) {
  const std::uint32_t n = text.GetLength();
  const std::uint32_t s = separator.GetLength();
  if (n == 0 || s == 0) {
    if (count != nullptr) *count = 0;
    return 0;
  }
  RemoveAll();
  std::uint32_t start = 0;
  for (;;) {
    // A separator at the very end leaves start == n, which yields one last empty piece: "A||"
    // gives "A", "" and "".
    std::uint32_t end = start < n ? text.Find(separator, start) : ByteString::kNotFound;
    if (end == ByteString::kNotFound) end = n;
    InsertAfterCursor(text.GetBuffer() + start, end - start);
    if (end == n) break;
    start = end + s;
  }
  if (count != nullptr) *count = m_count;
  return m_count;
}

void ByteStringList::RemoveAll() noexcept {
  while (m_nodes.count > 0) {
    Node* node = m_nodes.nodes[--m_nodes.count];
    node->~Node();
    m_allocator->Free(node, sizeof(Node));
  }
  // The nodes are gone: nothing may point at them any more.
  m_first = m_last = m_cursor = nullptr;
  m_count = 0;
}

void ByteStringList::Clear() noexcept {
  RemoveAll();
  if (m_nodes.nodes != nullptr) {
    m_allocator->Free(m_nodes.nodes, std::uint64_t{m_nodes.capacity} * sizeof(Node*));
  }
  // With a null array and capacity 0, a later insertion allocates afresh.
  m_nodes.nodes = nullptr;
  m_nodes.capacity = 0;
}

}  // namespace QV
