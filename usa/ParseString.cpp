// ParseString: storage, construction, assignment, appending and the cached
// class tests.
#include "usa/ParseString.h"

#include <cstring>

#include "usa/ByteString.h"

namespace QV {

namespace {

// The longest text a string may hold: the length is a signed 32-bit field and
// a heap block needs 17 bytes beyond it.
constexpr std::uint64_t kMaxLength = static_cast<std::uint64_t>(INT32_MAX) - 17;

// Plain byte ranges keep the answer independent of the locale; bytes above 0x7F, such as 0xA7, are
// not letters.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Every constructor has to reach this before it uses the storage, because the members other than
// the allocator have no value until then.
void ParseString::InitEmpty() {
  m_text = m_inlineBuffer;
  m_heapBlock = nullptr;
  m_inlineBuffer[0] = '\0';
  m_frontOffset = 0;
  m_length = 0;
  m_capacity = kInlineBytes;
  m_lettersComputed = m_lettersResult = false;
  m_digitsComputed = m_digitsResult = false;
  m_alnumComputed = m_alnumResult = false;
}

// Shared by the constructors that copy one source. 49 characters and the terminator just fill the
// inline buffer; 50 characters get a block of 66 bytes, and that size becomes the capacity.
void ParseString::InitFromChars(const char* chars, std::uint64_t count) {
  InitEmpty();
  // Returning here lets callers pass null characters with a count of 0.
  if (count == 0) return;
  if (count > kMaxLength) throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), count);
  if (count >= kInlineBytes) {
    const std::uint64_t size = count + kHeapSlack;
    m_heapBlock = static_cast<char*>(ZBRL::Allocate(m_allocator, size));
    m_text = m_heapBlock;
    m_capacity = static_cast<std::uint32_t>(size);
  }
  std::memcpy(m_text, chars, count);
  SetLength(static_cast<std::int32_t>(count));
}

ParseString::ParseString(ZBRL::Allocator* allocator)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()) {
  InitEmpty();
}

ParseString::ParseString(const char* text) : ParseString(nullptr, text) {}

ParseString::ParseString(ZBRL::Allocator* allocator, const char* text)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()) {
  InitFromChars(text, text != nullptr ? std::strlen(text) : 0);
}

ParseString::ParseString(const ByteString& source) : m_allocator(source.GetAllocator()) {
  if (m_allocator == nullptr) m_allocator = ZBRL::GetDefaultAllocator();
  const char* text = source.GetBuffer();
  InitFromChars(text, text != nullptr ? std::strlen(text) : 0);
}

// An inline text is addressed by a pointer into its own object, so a memberwise copy would point
// into the source. Rebuilding from the characters gives the copy its own storage.
ParseString::ParseString(const ParseString& source) : m_allocator(source.m_allocator) {
  InitFromChars(source.m_text, static_cast<std::uint64_t>(source.m_length));
}

ParseString::ParseString(ZBRL::Allocator* allocator, const ParseString& source)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()) {
  InitFromChars(source.m_text, static_cast<std::uint64_t>(source.m_length));
}

// The block is sized for both parts at once, so the text is built with at most one allocation: a
// prefix of 3 and a rest of 47 characters make 50 and go to the heap.
ParseString::ParseString(const char* prefix, const ParseString& rest)
    : m_allocator(rest.m_allocator) {
  const std::uint64_t prefixLength = std::strlen(prefix);
  const std::uint64_t total = prefixLength + static_cast<std::uint64_t>(rest.m_length);
  InitEmpty();
  if (total == 0) return;
  if (total > kMaxLength) throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), total);
  if (total >= kInlineBytes) {
    const std::uint64_t size = total + kHeapSlack;
    m_heapBlock = static_cast<char*>(ZBRL::Allocate(m_allocator, size));
    m_text = m_heapBlock;
    m_capacity = static_cast<std::uint32_t>(size);
  }
  std::memcpy(m_text, prefix, prefixLength);
  // The rest is copied without its terminator; SetLength writes the one that ends the joined text.
  std::memcpy(m_text + prefixLength, rest.m_text, static_cast<std::size_t>(rest.m_length));
  SetLength(static_cast<std::int32_t>(total));
}

ParseString::~ParseString() {
  // Free gets the start of the block, not m_text, which may lie behind a front offset. The
  // capacity must be the exact size of the block, so whoever replaces the block has to update
  // m_capacity with it.
  if (m_heapBlock != nullptr) m_allocator->Free(m_heapBlock, m_capacity);
}

void ParseString::Reserve(std::uint32_t n) {
  if (m_heapBlock != nullptr) return;
  if (n < kInlineBytes) {
    if (m_frontOffset == 0) return;
    // The ranges can overlap, hence memmove; the extra byte carries the terminator along.
    std::memmove(m_inlineBuffer, m_text, static_cast<std::size_t>(m_length) + 1);
    m_frontOffset = 0;
    m_text = m_inlineBuffer;
    return;
  }
  if (n > kMaxLength) throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), n);
  const std::uint64_t size = static_cast<std::uint64_t>(n) + kHeapSlack;
  // The block is obtained before any member changes, so a refused allocation leaves the inline
  // text intact. The cached class tests stay valid because the characters are the same.
  char* block = static_cast<char*>(ZBRL::Allocate(m_allocator, size));
  std::memcpy(block, m_text, static_cast<std::size_t>(m_length) + 1);
  m_heapBlock = block;
  m_capacity = static_cast<std::uint32_t>(size);
  m_frontOffset = 0;
  m_text = block;
}

// Callers only ask for more than the present capacity, which the copy below relies on: it moves
// all the old bytes, including those before the front offset.
void ParseString::MoveHeapBlock(std::uint64_t newCapacity) {
  // The limit works out to INT32_MAX, so an accepted capacity fits the 32-bit field.
  if (newCapacity > kMaxLength + kHeapSlack + 1) {
    throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), newCapacity);
  }
  if (!m_allocator->TryResize(m_heapBlock, m_capacity, newCapacity)) {
    char* block = static_cast<char*>(ZBRL::Allocate(m_allocator, newCapacity));
    std::memcpy(block, m_heapBlock, m_capacity);
    m_allocator->Free(m_heapBlock, m_capacity);
    m_heapBlock = block;
  }
  m_capacity = static_cast<std::uint32_t>(newCapacity);
  // The block may have a new address, so m_text is derived again, keeping the front offset.
  m_text = m_heapBlock + m_frontOffset;
}

void ParseString::ReserveOnHeap(std::uint32_t n) {
  if (m_heapBlock == nullptr) return;
  // The sum is formed in 64 bits so that a large n cannot wrap around and look small enough.
  const std::uint64_t wanted = static_cast<std::uint64_t>(m_frontOffset) + n + kHeapSlack;
  if (wanted <= m_capacity) return;
  MoveHeapBlock(wanted);
}

void ParseString::GrowFor(std::uint64_t extra) {
  const std::uint64_t length = static_cast<std::uint64_t>(m_length);
  if (length + extra > kMaxLength) {
    throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), length + extra);
  }
  const std::uint64_t need = m_frontOffset + length + extra;
  // Strictly less, because the terminator needs one more byte: 49 characters fit the 50 inline
  // bytes, 50 do not.
  if (need < m_capacity) return;
  if (m_heapBlock == nullptr) {
    // The front offset is left out on purpose. With offset 10, length 35 and 8 more characters,
    // need is 53, but Reserve(43) only slides the text to the start of the buffer, where it fits
    // without a heap block.
    Reserve(static_cast<std::uint32_t>(length + extra));
  } else {
    // On the heap the front offset stays and 16 spare bytes are added: capacity 66, length 60 and
    // 6 more characters give a need of 66 and a new capacity of 82.
    MoveHeapBlock(need + kHeapSlack);
  }
}

void ParseString::Clear() {
  // Going back to the start of the storage makes the bytes before the front offset usable again.
  m_text = Storage();
  m_text[0] = '\0';
  m_length = 0;
  m_frontOffset = 0;
  ClearCache();
}

ParseString& ParseString::AssignChars(const char* chars, std::uint64_t count) {
  // The front offset does not count here because Clear resets it to 0 before the copy.
  if (count >= m_capacity) {
    // Make room first, so that a refused block leaves the text as it was.
    if (count > kMaxLength) throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(), count);
    if (m_heapBlock != nullptr) {
      MoveHeapBlock(count + kHeapSlack);
    } else {
      // An inline string has capacity 50, so count is at least 50 here and Reserve takes its heap
      // branch.
      Reserve(static_cast<std::uint32_t>(count));
    }
  }
  Clear();
  if (count == 0) return *this;
  // memmove: the characters may come from this string's own storage.
  std::memmove(m_text, chars, static_cast<std::size_t>(count));
  SetLength(static_cast<std::int32_t>(count));
  return *this;
}

ParseString& ParseString::Assign(const ParseString& source) {
  // Clear puts a 0 at the start of the storage before the characters are copied, which would
  // damage a text assigned to itself.
  if (&source == this) return *this;
  return AssignChars(source.m_text, static_cast<std::uint64_t>(source.m_length));
}

ParseString& ParseString::AssignCString(const char* text) {
  if (text == nullptr) return *this;
  return AssignChars(text, std::strlen(text));
}

ParseString& ParseString::AssignByteString(const ByteString& source) {
  if (source.GetBuffer() == nullptr || source.GetLength() == 0) {
    Clear();
    return *this;
  }
  // The length field decides here, so bytes after an embedded 0 are copied too, unlike in the
  // constructor from a ByteString.
  return AssignChars(source.GetBuffer(), source.GetLength());
}

ParseString& ParseString::AppendChars(const char* chars, std::uint64_t count) {
  ClearCache();
  if (count == 0) return *this;
  // If this throws, the text and its length are unchanged; only the cached class tests are lost.
  GrowFor(count);
  std::memmove(m_text + m_length, chars, static_cast<std::size_t>(count));
  SetLength(m_length + static_cast<std::int32_t>(count));
  return *this;
}

ParseString& ParseString::Append(const ParseString& other) {
  return AppendChars(other.m_text, static_cast<std::uint64_t>(other.m_length));
}

ParseString& ParseString::AppendCString(const char* text) {
  return AppendChars(text, std::strlen(text));
}

ParseString& ParseString::AppendChar(char c) {
  ClearCache();
  if (c == '\0') return *this;
  return AppendChars(&c, 1);
}

// A 0 added this way is counted by m_length, while strlen on GetText stops at it.
void ParseString::PushBack(char c) { AppendChars(&c, 1); }

bool ParseString::AnswerEmpty() {
  // An empty text answers all three tests at once.
  m_lettersComputed = m_digitsComputed = m_alnumComputed = true;
  m_lettersResult = m_digitsResult = m_alnumResult = false;
  return false;
}

bool ParseString::IsAllLetters() {
  if (m_lettersComputed) return m_lettersResult;
  if (m_length == 0) return AnswerEmpty();
  bool all = true;
  // The scan ends at the first character that is not a letter.
  for (std::int32_t i = 0; i < m_length && all; ++i) all = IsAsciiLetter(m_text[i]);
  m_lettersComputed = true;
  m_lettersResult = all;
  // A non-empty text of letters cannot be all digits, so that answer is stored as well. A failed
  // test proves nothing about digits: "A1" and "12" both fail.
  if (all) {
    m_digitsComputed = true;
    m_digitsResult = false;
  }
  return all;
}

bool ParseString::IsAllDigits() {
  if (m_digitsComputed) return m_digitsResult;
  if (m_length == 0) return AnswerEmpty();
  bool all = true;
  for (std::int32_t i = 0; i < m_length && all; ++i) all = IsAsciiDigit(m_text[i]);
  m_digitsComputed = true;
  m_digitsResult = all;
  // All digits rules out all letters. IsAlnumWithDigit would be true for such a text but still
  // makes its own scan.
  if (all) {
    m_lettersComputed = true;
    m_lettersResult = false;
  }
  return all;
}

bool ParseString::IsAlnumWithDigit() {
  if (m_alnumComputed) return m_alnumResult;
  if (m_length == 0) return AnswerEmpty();
  bool ok = true;
  bool digit = false;
  for (std::int32_t i = 0; i < m_length && ok; ++i) {
    if (IsAsciiDigit(m_text[i])) {
      digit = true;
    } else {
      ok = IsAsciiLetter(m_text[i]);
    }
  }
  m_alnumComputed = true;
  // Both conditions are needed: "12B" passes, "ABC" has no digit, and "12-B" stops at the "-".
  m_alnumResult = ok && digit;
  return m_alnumResult;
}

// Compares by length and bytes, so characters after an embedded 0 count; front offset, capacity
// and cache play no part.
bool ParseString::Equals(const ParseString& other) const {
  return m_length == other.m_length &&
         std::memcmp(m_text, other.m_text, static_cast<std::size_t>(m_length)) == 0;
}

bool ParseString::EqualsCString(const char* text) const {
  if (text == nullptr) return m_length == 0;
  const std::size_t n = std::strlen(text);
  return n == static_cast<std::size_t>(m_length) && std::memcmp(m_text, text, n) == 0;
}

bool ParseString::StartsWith(const char* prefix) const {
  const std::size_t n = std::strlen(prefix);
  return n <= static_cast<std::size_t>(m_length) && std::memcmp(m_text, prefix, n) == 0;
}

bool ParseString::EndsWith(const char* suffix) const {
  const std::size_t n = std::strlen(suffix);
  // The length test has to come first, or the start of the comparison could lie before the text.
  // An empty suffix matches any text.
  return n <= static_cast<std::size_t>(m_length) &&
         std::memcmp(m_text + m_length - n, suffix, n) == 0;
}

std::int32_t ParseString::FindChar(char c, std::int32_t start) const {
  // A negative start counts as 0, and a start at or past the end finds nothing. The terminator is
  // not searched.
  for (std::int32_t i = start < 0 ? 0 : start; i < m_length; ++i) {
    if (m_text[i] == c) return i;
  }
  return -1;
}

std::int32_t ParseString::Find(const char* pattern) const {
  const std::size_t n = std::strlen(pattern);
  // Rejecting longer patterns here keeps the unsigned subtraction below from wrapping around.
  if (n == 0 || n > static_cast<std::size_t>(m_length)) return -1;
  const std::size_t last = static_cast<std::size_t>(m_length) - n;
  // `last` is itself a valid position: "ST" in "MAIN ST" gives 7 - 2 = 5, which is where the match
  // is found.
  for (std::size_t i = 0; i <= last; ++i) {
    if (std::memcmp(m_text + i, pattern, n) == 0) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace QV
