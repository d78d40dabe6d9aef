// ByteString: construction from a literal and destruction.
#include "usa/ByteString.h"

#include <cstring>

namespace QV {

ByteString::ByteString(ZBRL::Allocator* allocator, const char* text)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_buffer(nullptr),
      m_length(0),
      m_capacity(0),
      m_untrimmed(0),
      m_notUpperCased(0),
      m_inlineBuffer{} {
  const std::size_t n = text != nullptr ? std::strlen(text) : 0;
  if (n == 0) return;
  // Literals only: a length that does not fit 32 bits is not one.
  if (n >= UINT32_MAX) throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), n);
  if (n < kInlineBytes) {
    m_buffer = m_inlineBuffer;
    m_capacity = kInlineBytes;
  } else {
    m_buffer = static_cast<char*>(ZBRL::Allocate(m_allocator, n + 1));
    m_capacity = static_cast<std::uint32_t>(n + 1);
  }
  std::memcpy(m_buffer, text, n + 1);
  m_length = static_cast<std::uint32_t>(n);
  m_untrimmed = 1;
  m_notUpperCased = 1;
}

ByteString::~ByteString() {
  if (m_buffer != nullptr && m_buffer != m_inlineBuffer) m_allocator->Free(m_buffer, m_capacity);
}

}  // namespace QV
