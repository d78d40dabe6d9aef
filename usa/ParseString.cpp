// ParseString: construction from a C string and destruction.
#include "usa/ParseString.h"

#include <cstring>

namespace QV {

ParseString::ParseString(ZBRL::Allocator* allocator, const char* text)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_text(m_inlineBuffer),
      m_heapBlock(nullptr),
      m_inlineBuffer{},
      m_frontOffset(0),
      m_length(0),
      m_capacity(kInlineBytes),
      m_classCache{} {
  const std::size_t n = text != nullptr ? std::strlen(text) : 0;
  if (n == 0) return;
  // Literals only: a length that does not fit the signed 32-bit field is not one.
  if (n > INT32_MAX - kHeapSlack) {
    throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), n);
  }
  if (n >= kInlineBytes) {
    const std::uint32_t size = static_cast<std::uint32_t>(n) + kHeapSlack;
    m_heapBlock = static_cast<char*>(ZBRL::Allocate(m_allocator, size));
    m_text = m_heapBlock;
    m_capacity = size;
  }
  std::memcpy(m_text, text, n + 1);
  m_length = static_cast<std::int32_t>(n);
}

ParseString::~ParseString() {
  if (m_heapBlock != nullptr) m_allocator->Free(m_heapBlock, m_capacity);
}

}  // namespace QV
