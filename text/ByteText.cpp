// ByteText: storage, construction, assignment, classification, prefixing and
// dropping counted parts (see ByteText.h).
#include "text/ByteText.h"

#include <algorithm>
#include <cstring>

#include "base/Exceptions.h"
#include "text/CharClass.h"

namespace QV {

using ZBRL::Exception::OutOfMemoryException;

bool ByteText::IsSeparator(char b) {
  return b != '\0' && std::strchr(ByteTextSeparators, b) != nullptr;
}

// The count of a counted part given as a C string.
static std::int32_t CountOf(const char* text) {
  if (text == nullptr) return 0;
  const std::size_t n = std::strlen(text);
  return n > ByteText::kMaxLength ? static_cast<std::int32_t>(ByteText::kMaxLength)
                                  : static_cast<std::int32_t>(n);
}

// ---------------------------------------------------------------------------
// Construction and storage
// ---------------------------------------------------------------------------

ByteText::ByteText() : ByteText(nullptr) {}

ByteText::ByteText(Allocator* allocator)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_inlineBuffer{},
      m_buffer(nullptr),
      m_text(m_inlineBuffer),
      m_frontOffset(0),
      m_length(0),
      m_capacity(0),
      m_classCache{} {}

ByteText::ByteText(const ByteText& other) : ByteText(nullptr) { Assign(other); }

ByteText& ByteText::operator=(const ByteText& other) {
  Assign(other);
  return *this;
}

ByteText::~ByteText() { ReleaseHeapBlock(); }

ByteText ByteText::ConstructFromText(const char* text) {
  ByteText result;
  if (text != nullptr) {
    const std::size_t n = std::strlen(text);
    result.Reserve(n);
    std::memcpy(result.m_text, text, n + 1);
    result.m_length = static_cast<std::uint32_t>(n);
  }
  return result;
}

void ByteText::ReleaseHeapBlock() {
  if (m_buffer != nullptr && m_buffer != m_inlineBuffer) {
    m_allocator->Free(m_buffer, m_capacity);
  }
  m_buffer = nullptr;
}

void ByteText::Reserve(std::uint64_t n) {
  const std::uint64_t front = m_frontOffset;
  // The size every refusal names; saturated so that it cannot wrap.
  const std::uint64_t wanted =
      n > UINT64_MAX - front - kHeapSlack ? UINT64_MAX : n + front + kHeapSlack;

  if (m_capacity == 0) {
    // The inline buffer, never resized.
    if (n < kInlineBytes && front + n < kInlineBytes) return;
    if (n >= kInlineBytes) {
      if (n > kMaxLength) throw OutOfMemoryException(m_allocator->GetName(), wanted);
      const std::uint64_t size = n + kHeapSlack;
      char* block = static_cast<char*>(m_allocator->Allocate(size));
      if (block == nullptr) throw OutOfMemoryException(m_allocator->GetName(), wanted);
      std::memcpy(block, m_text, m_length + 1);
      m_buffer = block;
      m_capacity = static_cast<std::uint32_t>(size);
    } else {
      std::memmove(m_inlineBuffer, m_text, m_length + 1);
    }
    m_frontOffset = 0;
    m_text = BufferStart();
    return;
  }

  const std::uint64_t c = m_capacity;
  if (n < c - front) return;
  if (n > kMaxLength || wanted > UINT32_MAX) {
    throw OutOfMemoryException(m_allocator->GetName(), wanted);
  }
  const std::uint64_t a = wanted;
  const bool onHeap = m_buffer != nullptr && m_buffer != m_inlineBuffer;
  if (a <= kInlineBytes) {
    // Back into the buffer inside the object.
    if (onHeap) {
      std::memcpy(m_inlineBuffer, m_buffer, std::min(c, a));
      m_allocator->Free(m_buffer, c);
    }
    m_buffer = m_inlineBuffer;
    m_capacity = kInlineBytes;
  } else if (!onHeap) {
    char* block = static_cast<char*>(m_allocator->Allocate(a));
    if (block == nullptr) throw OutOfMemoryException(m_allocator->GetName(), a);
    std::memcpy(block, BufferStart(), c);
    m_buffer = block;
    m_capacity = static_cast<std::uint32_t>(a);
  } else if (m_allocator->TryResize(m_buffer, c, a)) {
    m_capacity = static_cast<std::uint32_t>(a);
  } else {
    char* block = static_cast<char*>(m_allocator->Allocate(a));
    if (block == nullptr) throw OutOfMemoryException(m_allocator->GetName(), a);
    std::memcpy(block, m_buffer, c);
    m_allocator->Free(m_buffer, c);
    m_buffer = block;
    m_capacity = static_cast<std::uint32_t>(a);
  }
  m_text = m_buffer + m_frontOffset;
  m_text[m_length] = '\0';
}

void ByteText::GiveUpFrontOffset() {
  if (m_frontOffset == 0) return;
  char* start = BufferStart();
  std::memmove(start, m_text, m_length + 1);
  m_text = start;
  m_frontOffset = 0;
}

void ByteText::Clear() {
  m_frontOffset = 0;
  m_text = BufferStart();
  m_length = 0;
  m_text[0] = '\0';
  ClearCache();
}

void ByteText::Assign(const ByteText& other) {
  GiveUpFrontOffset();
  if (&other == this) return;
  AssignBytes(other.m_text, other.m_length);
}

void ByteText::AssignBytes(const char* bytes, std::uint32_t n) {
  GiveUpFrontOffset();
  Reserve(n);
  std::memcpy(m_text, bytes, n);
  m_length = n;
  m_text[n] = '\0';
  ClearCache();
}

void ByteText::AppendBytes(const char* bytes, std::uint64_t n) {
  if (n == 0) return;
  Reserve(m_length + n);
  std::memcpy(m_text + m_length, bytes, n);
  m_length += static_cast<std::uint32_t>(n);
  m_text[m_length] = '\0';
  ClearCache();
}

void ByteText::CutTo(std::uint32_t n) {
  m_length = n;
  m_text[n] = '\0';
  ClearCache();
}

void ByteText::AdvanceFront(std::uint32_t n) {
  m_text += n;
  m_frontOffset += n;
  m_length -= n;
  ClearCache();
}

// ---------------------------------------------------------------------------
// Classification
// ---------------------------------------------------------------------------

void ByteText::ClearCache() { std::memset(m_classCache, 0, sizeof m_classCache); }

bool ByteText::Record(CacheSlot slot, bool answer) {
  m_classCache[slot] = 1;
  m_classCache[slot + 1] = answer ? 1 : 0;
  return answer;
}

bool ByteText::RecordEmptyText() {
  Record(kLetters, false);
  Record(kDigits, false);
  return Record(kLettersOrDigits, false);
}

template <typename Test>
static bool EveryByte(const char* text, std::uint32_t n, Test test) {
  for (std::uint32_t i = 0; i < n; ++i) {
    if (!test(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

bool ByteText::IsAllLetters() {
  if (m_classCache[kLetters] != 0) return m_classCache[kLetters + 1] != 0;
  if (m_length == 0) return RecordEmptyText();
  const bool all = EveryByte(m_text, m_length, IsAsciiLetter);
  if (all) Record(kDigits, false);
  return Record(kLetters, all);
}

bool ByteText::IsAllDigits() {
  if (m_classCache[kDigits] != 0) return m_classCache[kDigits + 1] != 0;
  if (m_length == 0) return RecordEmptyText();
  const bool all = EveryByte(m_text, m_length, IsAsciiDigit);
  if (all) Record(kLetters, false);
  return Record(kDigits, all);
}

bool ByteText::IsAllLettersOrDigits() {
  if (m_classCache[kLettersOrDigits] != 0) return m_classCache[kLettersOrDigits + 1] != 0;
  if (m_length == 0) return RecordEmptyText();
  return Record(kLettersOrDigits, EveryByte(m_text, m_length, [](unsigned char b) {
                  return IsAsciiLetter(b) || IsAsciiDigit(b);
                }));
}

// ---------------------------------------------------------------------------
// Prefixing
// ---------------------------------------------------------------------------

void ByteText::PrependText(const char* text) {
  if (text == nullptr || text[0] == '\0') return;
  ByteText joined = ConstructFromText(text);
  joined.AppendBytes(m_text, m_length);
  Assign(joined);
}

void ByteText::PrependChar(char c) {
  if (c == '\0') return;
  const char text[2] = {c, '\0'};
  PrependText(text);
}

void ByteText::Prepend(const ByteText* other) {
  if (other == nullptr || other->m_length == 0) return;
  ByteText joined(*other);
  joined.AppendBytes(m_text, m_length);
  Assign(joined);
}

// ---------------------------------------------------------------------------
// Dropping a counted part
// ---------------------------------------------------------------------------

void ByteText::DropFront(std::int32_t count) {
  if (m_length == 0 || count < 0) return;
  if (static_cast<std::uint32_t>(count) >= m_length) {
    Clear();
    return;
  }
  std::uint32_t n = static_cast<std::uint32_t>(count);
  while (n < m_length && IsSeparator(m_text[n])) ++n;
  AdvanceFront(n);
}

void ByteText::DropFront(const char* text) { DropFront(CountOf(text)); }

void ByteText::DropFront(const ByteText& text) {
  DropFront(static_cast<std::int32_t>(text.m_length));
}

void ByteText::DropBack(std::int32_t count) {
  if (m_length == 0 || count < 0) return;
  if (static_cast<std::uint32_t>(count) >= m_length) {
    Clear();
    return;
  }
  std::uint32_t n = m_length - static_cast<std::uint32_t>(count);
  while (n > 0 && IsSeparator(m_text[n - 1])) --n;
  CutTo(n);
}

void ByteText::DropBack(const char* text) { DropBack(CountOf(text)); }

void ByteText::DropBack(const ByteText& text) {
  DropBack(static_cast<std::int32_t>(text.m_length));
}

}  // namespace QV
