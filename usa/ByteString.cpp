// ByteString: storage and growth, construction, assignment, appending,
// comparison, trimming and case.
#include "usa/ByteString.h"

#include <cstring>

namespace QV {

namespace {

// The largest buffer a string may ask for: its length, terminator and slack
// must stay within 32 bits.
constexpr std::uint64_t kMaxNeed = 0xFFFFFFFFull - ByteString::kHeapSlack;

bool IsTrimBlank(char c) { return (static_cast<std::uint8_t>(c) & 0x7F) == 0x20; }

// The order rests on the 0 byte behind every text: "AB" sorts before "ABC" because its terminator
// meets the 'C'. Both arguments must be real buffers, so each caller settles the empty cases
// first, where the pointer may be null.
int CompareTexts(const char* a, const char* b) {
  return std::strcmp(a, b);  // glibc compares the bytes unsigned
}

}  // namespace

// Works by where the bytes live now: nowhere, in the inline area, in a heap block that fits inline
// again, or in a heap block that must stay one. The caller must store the returned pointer, since
// the old block may already have been freed. The capacity is written only once the new buffer is
// certain, so a refusal leaves the caller's state usable.
char* ResizeInlineBuffer(ZBRL::Allocator* allocator, char* buffer, std::uint64_t newSize,
                         char* inlineArea, std::uint32_t inlineSize, std::uint32_t* capacity) {
  const bool inlineFits = inlineArea != nullptr && inlineSize >= newSize;
  if (buffer == nullptr) {
    if (inlineFits) {
      *capacity = inlineSize;
      return inlineArea;
    }
    char* block = static_cast<char*>(allocator->Allocate(newSize));
    if (block != nullptr) *capacity = static_cast<std::uint32_t>(newSize);
    return block;
  }
  if (buffer == inlineArea) {
    if (newSize <= inlineSize) return buffer;
    char* block = static_cast<char*>(allocator->Allocate(newSize));
    if (block == nullptr) return nullptr;
    // The block is larger than the inline area here, so copying the whole old capacity fits and
    // brings the terminator along without knowing the text length.
    std::memcpy(block, buffer, *capacity);
    *capacity = static_cast<std::uint32_t>(newSize);
    return block;
  }
  if (inlineFits) {
    std::memcpy(inlineArea, buffer, *capacity < newSize ? *capacity : newSize);
    // The block goes back with its old capacity as its size, so this must come before the capacity
    // is overwritten.
    allocator->Free(buffer, *capacity);
    *capacity = inlineSize;
    return inlineArea;
  }
  if (newSize <= *capacity) return buffer;
  // Growing in place saves the copy and keeps the pointer; only when the allocator declines is a
  // second block taken, with both alive until the copy is done.
  if (allocator->TryResize(buffer, *capacity, newSize)) {
    *capacity = static_cast<std::uint32_t>(newSize);
    return buffer;
  }
  char* block = static_cast<char*>(allocator->Allocate(newSize));
  if (block == nullptr) return nullptr;
  std::memcpy(block, buffer, *capacity);
  allocator->Free(buffer, *capacity);
  *capacity = static_cast<std::uint32_t>(newSize);
  return block;
}

// ---------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------

ByteString::ByteString(ZBRL::Allocator* allocator)
    : m_pAllocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_pchText(nullptr),
      m_ui32Length(0),
      m_ui32Capacity(0),
      m_bTrimPending(0),
      m_bCasePending(0),
      m_achInline{} {}

// The delegated constructor has finished before the body runs, so when the assignment throws, the
// destructor still runs; it finds a null text pointer and frees nothing.
ByteString::ByteString(ZBRL::Allocator* allocator, const char* text) : ByteString(allocator) {
  AssignCString(text);
}

ByteString::ByteString(ZBRL::Allocator* allocator, const char* text, std::uint32_t n)
    : ByteString(allocator) {
  if (text == nullptr || text[0] == '\0' || n == 0) return;
  Reserve(static_cast<std::uint64_t>(n) + 1);
  std::memcpy(m_pchText, text, n);
  FinishWrite(n);
}

ByteString::ByteString(const ByteString& source) : ByteString(source.m_pAllocator) {
  Assign(source);
}

ByteString::ByteString(ZBRL::Allocator* allocator, const ByteString& source)
    : ByteString(allocator) {
  Assign(source);
}

ByteString::ByteString(ByteString&& source) noexcept : ByteString(source.m_pAllocator) {
  m_bTrimPending = source.m_bTrimPending;
  m_bCasePending = source.m_bCasePending;
  if (source.m_pchText == nullptr) return;
  // An inline text can't be handed over by pointer, because that pointer would lead into the
  // source object; the bytes are copied and the pointer set to this object's own area.
  if (source.UsesInlineBuffer()) {
    std::memcpy(m_achInline, source.m_achInline, kInlineBytes);
    m_pchText = m_achInline;
  } else {
    m_pchText = source.m_pchText;
  }
  m_ui32Length = source.m_ui32Length;
  m_ui32Capacity = source.m_ui32Capacity;
  // With its pointer null the source's destructor frees nothing, so the block has one owner.
  source.m_pchText = nullptr;
  source.m_ui32Length = 0;
  source.m_ui32Capacity = 0;
  source.m_bTrimPending = 0;
  source.m_bCasePending = 0;
}

ByteString::~ByteString() {
  if (m_pchText != nullptr && !UsesInlineBuffer()) m_pAllocator->Free(m_pchText, m_ui32Capacity);
}

ByteString ByteString::ConstructDropFirstWord(const ByteString& source) {
  ByteString copy(source);
  copy.DropFirstWord();
  return copy;
}

void ByteString::AllocateBuffer(std::uint32_t n) {
  if (m_pchText != nullptr) return;
  TakeFreshBlock(static_cast<std::uint64_t>(n) + kHeapSlack);
  // A string without buffer has length 0, so the terminator alone makes the fresh block a valid
  // empty text.
  m_pchText[0] = '\0';
}

void ByteString::TakeFreshBlock(std::uint64_t size) {
  // A size beyond 32 bits is not even asked for, because the capacity field could not record it;
  // it takes the same path as a refusal. Assign can get here by adding the slack to a source
  // capacity near the limit.
  char* block = size <= 0xFFFFFFFFull ? static_cast<char*>(m_pAllocator->Allocate(size)) : nullptr;
  if (block == nullptr) {
    m_ui32Length = 0;
    SetBothFlags();
    throw ZBRL::Exception::OutOfMemoryException(m_pAllocator->GetName(), size);
  }
  m_pchText = block;
  m_ui32Capacity = static_cast<std::uint32_t>(size);
}

// ---------------------------------------------------------------------------
// Growth
// ---------------------------------------------------------------------------

void ByteString::Reserve(std::uint64_t need) {
  if (m_ui32Capacity >= need) return;
  // The bound leaves room for the slack, so need + kHeapSlack still fits the 32-bit capacity in
  // both branches below.
  if (need > kMaxNeed) {
    // No 32-bit length can hold it: refused like any allocation.
    if (m_pchText == nullptr) SetBothFlags();
    throw ZBRL::Exception::OutOfMemoryException(m_pAllocator->GetName(), need);
  }
  // An inline text growing to 8 bytes needs 9 with its terminator, so 9 + 16 = 25 bytes are asked
  // for. Appends then run without another allocation until the text would reach 25 bytes.
  if (m_pchText != nullptr) {
    // A buffer exists, so the capacity is at least 8 and need is above it.
    char* buffer = ResizeInlineBuffer(m_pAllocator, m_pchText, need + kHeapSlack, m_achInline,
                                      kInlineBytes, &m_ui32Capacity);
    if (buffer == nullptr) throw ZBRL::Exception::OutOfMemoryException(m_pAllocator->GetName(), need);
    m_pchText = buffer;
    return;
  }
  if (need <= kInlineBytes) {
    m_pchText = m_achInline;
    m_ui32Capacity = kInlineBytes;
    return;
  }
  TakeFreshBlock(need + kHeapSlack);
}

// The buffer must already hold length + 1 bytes, as the terminator goes to index length. Callers
// therefore go in the order Reserve, copy, FinishWrite.
void ByteString::FinishWrite(std::uint32_t length) {
  SetLength(length);
  SetBothFlags();
}

// ---------------------------------------------------------------------------
// Assignment and appending
// ---------------------------------------------------------------------------

ByteString& ByteString::Assign(const ByteString& source) {
  if (&source == this) return *this;
  if (source.m_pchText == nullptr || source.m_ui32Length == 0) return Clear();
  const std::uint32_t n = source.m_ui32Length;
  // A source capacity of 25 gives a block of 41 bytes, whatever the text length. A string that
  // already has a buffer takes the other branch and grows only if the text doesn't fit.
  if (m_pchText == nullptr && source.m_ui32Capacity > kInlineBytes) {
    // A fresh block sized from the source, so that a copy of a grown string
    // has the same room to grow.
    TakeFreshBlock(static_cast<std::uint64_t>(source.m_ui32Capacity) + kHeapSlack);
  } else {
    Reserve(static_cast<std::uint64_t>(n) + 1);
  }
  std::memcpy(m_pchText, source.m_pchText, n);
  FinishWrite(n);
  return *this;
}

ByteString& ByteString::AssignCString(const char* text) {
  if (text == nullptr) return *this;
  const std::size_t n = std::strlen(text);
  if (n == 0) return Clear();
  // Reserve throws for a length that 32 bits can't hold, so the narrowing cast below loses
  // nothing.
  Reserve(static_cast<std::uint64_t>(n) + 1);
  std::memcpy(m_pchText, text, n);
  FinishWrite(static_cast<std::uint32_t>(n));
  return *this;
}

ByteString& ByteString::AssignSubstring(const ByteString& source, std::uint32_t start,
                                        std::uint32_t count) {
  if (source.m_pchText == nullptr || source.m_ui32Length == 0 || count == 0) return Clear();
  if (&source == this) return *this;
  // Keep the piece inside the source whatever the caller passed.
  if (start >= source.m_ui32Length) return Clear();
  // Since start is below the length, the subtraction can't wrap, whereas start + count could. With
  // length 10, start 7 and count 5, the count becomes 3.
  if (count > source.m_ui32Length - start) count = source.m_ui32Length - start;
  Reserve(static_cast<std::uint64_t>(count) + 1);
  std::memcpy(m_pchText, source.m_pchText + start, count);
  FinishWrite(count);
  return *this;
}

ByteString& ByteString::AssignChar(std::uint8_t byte) {
  if (byte == 0) return Clear();
  Reserve(2);
  m_pchText[0] = static_cast<char>(byte);
  FinishWrite(1);
  return *this;
}

ByteString& ByteString::Clear() {
  // This test also guards SetLength, which writes through the text pointer and would hit null on a
  // string without buffer.
  if (m_ui32Length == 0) return *this;
  SetLength(0);
  m_bTrimPending = 0;
  m_bCasePending = 0;
  return *this;
}

ByteString& ByteString::Append(const ByteString& source) {
  if (&source == this || source.m_ui32Length == 0) return *this;
  const std::uint32_t n = source.m_ui32Length;
  // The sum is formed in 64 bits, so two long texts can't wrap to a small need and slip past the
  // limit in Reserve.
  Reserve(static_cast<std::uint64_t>(m_ui32Length) + n + 1);
  std::memcpy(m_pchText + m_ui32Length, source.m_pchText, n);
  FinishWrite(m_ui32Length + n);
  return *this;
}

ByteString& ByteString::AppendCString(const char* text) {
  if (text == nullptr || text[0] == '\0') return *this;
  const std::size_t n = std::strlen(text);
  Reserve(static_cast<std::uint64_t>(m_ui32Length) + n + 1);
  std::memcpy(m_pchText + m_ui32Length, text, n);
  FinishWrite(m_ui32Length + static_cast<std::uint32_t>(n));
  return *this;
}

ByteString& ByteString::AppendChar(std::uint8_t byte) {
  Reserve(static_cast<std::uint64_t>(m_ui32Length) + 2);
  m_pchText[m_ui32Length] = static_cast<char>(byte);
  FinishWrite(m_ui32Length + 1);
  return *this;
}

// ---------------------------------------------------------------------------
// Comparison
// ---------------------------------------------------------------------------

bool ByteString::Equals(const ByteString& other) const {
  if (m_ui32Length != other.m_ui32Length) return false;
  if (m_ui32Length == 0) return true;
  return CompareTexts(m_pchText, other.m_pchText) == 0;
}

bool ByteString::Less(const ByteString& other) const {
  // Testing the other side first makes two empty strings answer false here; LessOrEqual tests this
  // string first and so answers true for them.
  if (other.m_ui32Length == 0) return false;
  if (m_ui32Length == 0) return true;
  return CompareTexts(m_pchText, other.m_pchText) < 0;
}

bool ByteString::Greater(const ByteString& other) const {
  if (other.m_ui32Length == 0) return m_ui32Length != 0;
  if (m_ui32Length == 0) return false;
  return CompareTexts(m_pchText, other.m_pchText) > 0;
}

bool ByteString::LessOrEqual(const ByteString& other) const {
  if (m_ui32Length == 0) return true;
  if (other.m_ui32Length == 0) return false;
  return CompareTexts(m_pchText, other.m_pchText) <= 0;
}

bool ByteString::GreaterOrEqual(const ByteString& other) const {
  if (other.m_ui32Length == 0) return true;
  if (m_ui32Length == 0) return false;
  return CompareTexts(m_pchText, other.m_pchText) >= 0;
}

// ---------------------------------------------------------------------------
// Trim and case
// ---------------------------------------------------------------------------

ByteString& ByteString::TrimRight() {
  std::uint32_t n = m_ui32Length;
  while (n > 0 && IsTrimBlank(m_pchText[n - 1])) --n;
  // Skipping the unchanged case also keeps SetLength away from the null pointer of a string
  // without buffer.
  if (n != m_ui32Length) SetLength(n);
  return *this;
}

ByteString& ByteString::TrimLeft() {
  std::uint32_t skip = 0;
  while (skip < m_ui32Length && IsTrimBlank(m_pchText[skip])) ++skip;
  if (skip == 0) return *this;
  const std::uint32_t rest = m_ui32Length - skip;
  // Source and target overlap, hence memmove. The terminator isn't moved; SetLength writes it at
  // the new end, also when nothing is left.
  std::memmove(m_pchText, m_pchText + skip, rest);
  SetLength(rest);
  return *this;
}

ByteString& ByteString::Trim() {
  if (m_bTrimPending != 0 && m_ui32Length > 0) {
    // Cutting the right end first leaves fewer bytes to move: "  n main st " goes from 12 to 11
    // bytes, then 9 are moved to the front. An all-blank text is already empty when TrimLeft runs.
    TrimRight();
    TrimLeft();
  }
  m_bTrimPending = 0;
  return *this;
}

ByteString& ByteString::ToUpper() {
  if (m_bCasePending != 0) {
    for (std::uint32_t i = 0; i < m_ui32Length; ++i) {
      const std::uint8_t c = static_cast<std::uint8_t>(m_pchText[i]);
      // Capitals lie 0x20 below their small letters, so 0xE9 becomes 0xC9. 0xF7 is the division
      // sign, and 0xFF has no capital in Latin-1: subtracting would give 0xDF, another small
      // letter.
      if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        m_pchText[i] = static_cast<char>(c - 0x20);
      }
    }
  }
  // ToLower shares this flag, so calling it straight after ToUpper changes nothing until a write
  // sets the flag again.
  m_bCasePending = 0;
  return *this;
}

ByteString& ByteString::ToLower() {
  if (m_bCasePending != 0) {
    for (std::uint32_t i = 0; i < m_ui32Length; ++i) {
      const std::uint8_t c = static_cast<std::uint8_t>(m_pchText[i]);
      // 0xD7 is the multiplication sign; adding 0x20 would turn it into the division sign 0xF7.
      if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        m_pchText[i] = static_cast<char>(c + 0x20);
      }
    }
  }
  m_bCasePending = 0;
  return *this;
}

}  // namespace QV
