// ParseString: the working string of the US line parser and of the US word
// tables.
//
// Stand-in: only what the load-time construction of UsKeywordTable needs
// (building from a C string and destroying); the 8-bit string subsystem
// replaces this file with the full type, its edits and its cached tests.
//
// Fields: allocator; text (start of the storage plus the front offset); heap
// block (null while the text is in the inline buffer); 50-byte inline buffer;
// front offset; length; capacity (50 while inline, else the block size); the
// computed and result bytes of three cached character-class tests.
//
// Thread-safety: none; a constant ParseString may be read by every thread.

#ifndef QV_USA_PARSESTRING_H
#define QV_USA_PARSESTRING_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class ParseString {
 public:
  static constexpr std::uint32_t kInlineBytes = 50;
  // Spare bytes of a heap block beyond the text.
  static constexpr std::uint32_t kHeapSlack = 16;

  // ParseString::ConstructFromCStringWithAllocator: the C string on
  // `allocator` (the default allocator when null); null or empty gives an
  // empty text. Up to 49 characters stay in the inline buffer; 50 or more go
  // to a heap block of length + 16 bytes at once (a refusal throws
  // OutOfMemoryException with nothing held).
  ParseString(ZBRL::Allocator* allocator, const char* text);
  // ParseString::Destroy: gives the heap block, if any, back to the
  // allocator with its capacity.
  ~ParseString();

  ParseString(const ParseString&) = delete;
  ParseString& operator=(const ParseString&) = delete;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const char* GetText() const { return m_text; }
  std::int32_t GetLength() const { return m_length; }
  std::uint32_t GetCapacity() const { return m_capacity; }
  // The heap block; null while the text is in the inline buffer.
  const char* GetHeapBlock() const { return m_heapBlock; }

 private:
  ZBRL::Allocator* m_allocator;
  char* m_text;
  char* m_heapBlock;
  char m_inlineBuffer[kInlineBytes];
  [[maybe_unused]] std::uint32_t m_frontOffset;
  std::int32_t m_length;
  std::uint32_t m_capacity;
  [[maybe_unused]] std::uint8_t m_classCache[6];
};

}  // namespace QV

#endif  // QV_USA_PARSESTRING_H
