// ByteString: the 8-bit string of the US line parser and the CASS code.
//
// Stand-in: only what the load-time construction of UsStringConstants needs
// (building from a literal and destroying); the 8-bit string subsystem
// replaces this file with the full type and its operations.
//
// Fields: allocator; buffer (null for a string built empty, else the string's
// own 8-byte inline buffer or a heap block, 0-terminated); length; capacity
// (0 when built empty, 8 while inline, the block size otherwise); the
// untrimmed and not-upper-cased flags, set by every write of a non-empty
// text. Readers read the buffer and the length directly.
//
// Thread-safety: none; a constant ByteString may be read by every thread.

#ifndef QV_USA_BYTESTRING_H
#define QV_USA_BYTESTRING_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class ByteString {
 public:
  static constexpr std::uint32_t kInlineBytes = 8;

  // The C string (null counts as empty) on `allocator` (the default
  // allocator when null). An empty text gets no buffer; up to 7 characters
  // use the inline buffer; a longer text takes a heap block of length + 1
  // bytes, and a refusal throws OutOfMemoryException with nothing held.
  ByteString(ZBRL::Allocator* allocator, const char* text);
  // ByteString::Destroy: gives a heap block back to the allocator with its
  // capacity; nothing for a string without a buffer or on its inline buffer.
  ~ByteString();

  ByteString(const ByteString&) = delete;
  ByteString& operator=(const ByteString&) = delete;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  // The text; null for a string built empty.
  const char* GetBuffer() const { return m_buffer; }
  std::uint32_t GetLength() const { return m_length; }
  std::uint32_t GetCapacity() const { return m_capacity; }
  bool UsesInlineBuffer() const { return m_buffer == m_inlineBuffer; }

 private:
  ZBRL::Allocator* m_allocator;
  char* m_buffer;
  std::uint32_t m_length;
  std::uint32_t m_capacity;
  std::uint8_t m_untrimmed;
  std::uint8_t m_notUpperCased;
  char m_inlineBuffer[kInlineBytes];
};

}  // namespace QV

#endif  // QV_USA_BYTESTRING_H
