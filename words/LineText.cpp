/*
 * Keeps a byte text as a window inside a larger buffer, so that words can be cut off the front and
 * others put back without moving the rest. Dropping from the front leaves a gap that Prepend fills
 * again, while Append closes it when the tail lacks room. Growth replaces the buffer by an
 * allocated block, so views and pointers taken before a change may no longer hold.
 */
#include "words/LineText.h"

#include <cstring>

#include "base/Exceptions.h"

namespace QV {

namespace {
// Longest text a LineText takes: lengths and capacities stay 32-bit.
constexpr std::uint64_t kMaxLength = 0x3FFFFFFF;
}  // namespace

LineText::LineText(ZBRL::Allocator* allocator)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_buffer(m_inline),
      m_capacity(kInline),
      m_text(m_inline) {
  m_inline[0] = '\0';
}

LineText::~LineText() {
  if (m_buffer != m_inline) m_allocator->Free(m_buffer, m_capacity);
}

void LineText::Clear() {
  m_text = m_buffer;
  m_length = 0;
  m_text[0] = '\0';
}

void LineText::Reserve(std::uint64_t n) {
  if (n > kMaxLength) {
    throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), n);
  }
  if (n + 1 <= m_capacity) return;
  // A quarter more plus 16 bytes keeps repeated appends from allocating each time: n = 200 gives
  // 201 + 50 + 16 = 267 bytes.
  const std::uint32_t capacity = static_cast<std::uint32_t>(n + 1 + n / 4 + 16);
  char* fresh = static_cast<char*>(ZBRL::Allocate(m_allocator, capacity));
  // Copied before the old block is freed, since m_text still points into it; the text lands at the
  // start, so a front gap disappears.
  std::memcpy(fresh, m_text, m_length + 1);
  if (m_buffer != m_inline) m_allocator->Free(m_buffer, m_capacity);
  m_buffer = fresh;
  m_capacity = capacity;
  m_text = fresh;
}

void LineText::Assign(std::string_view bytes) {
  // Clear would write a NUL on the buffer's first byte, which may belong to the part being kept,
  // so a view of this text is moved instead.
  if (bytes.data() >= m_buffer && bytes.data() < m_buffer + m_capacity) {
    // A part of this text: move it down in place.
    std::memmove(m_buffer, bytes.data(), bytes.size());
    m_text = m_buffer;
    m_length = static_cast<std::uint32_t>(bytes.size());
    m_text[m_length] = '\0';
    return;
  }
  Clear();
  Append(bytes);
}

void LineText::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::uint64_t n = std::uint64_t{m_length} + bytes.size();
  const std::uint64_t front = static_cast<std::uint64_t>(m_text - m_buffer);
  if (front + n + 1 > m_capacity) {
    std::memmove(m_buffer, m_text, m_length + 1);
    m_text = m_buffer;
    Reserve(n);
  }
  std::memcpy(m_text + m_length, bytes.data(), bytes.size());
  m_length = static_cast<std::uint32_t>(n);
  m_text[m_length] = '\0';
}

void LineText::Prepend(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::uint64_t n = std::uint64_t{m_length} + bytes.size();
  const std::uint64_t front = static_cast<std::uint64_t>(m_text - m_buffer);
  // The gap left by DropFront takes the new bytes: after 3 dropped bytes, a 2-byte prefix leaves a
  // gap of 1.
  if (front >= bytes.size()) {
    m_text -= bytes.size();
  } else {
    Reserve(n);
    std::memmove(m_buffer + bytes.size(), m_text, m_length + 1);
    m_text = m_buffer;
  }
  std::memcpy(m_text, bytes.data(), bytes.size());
  m_length = static_cast<std::uint32_t>(n);
}

void LineText::AppendWord(std::string_view word) {
  if (!IsEmpty()) Append(" ");
  Append(word);
}

char* LineText::PrepareForWrite(std::uint64_t n) {
  Clear();
  Reserve(n);
  return m_text;
}

void LineText::SetLengthFromNul(std::uint64_t n) {
  const std::uint64_t room = m_capacity - static_cast<std::uint64_t>(m_text - m_buffer) - 1;
  if (n > room) n = room;
  const void* nul = std::memchr(m_text, '\0', n);
  m_length = nul != nullptr ? static_cast<std::uint32_t>(static_cast<const char*>(nul) - m_text)
                            : static_cast<std::uint32_t>(n);
  m_text[m_length] = '\0';
}

void LineText::DropFront(std::uint32_t n) {
  if (n > m_length) n = m_length;
  m_text += n;
  m_length -= n;
}

void LineText::DropBack(std::uint32_t n) {
  if (n > m_length) n = m_length;
  m_length -= n;
  m_text[m_length] = '\0';
}

}  // namespace QV
