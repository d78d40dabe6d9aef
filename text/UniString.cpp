// UniString: the record, its buffers, construction, copy, assignment,
// concatenation and character access.

#include "text/UniString.h"

#include <cstring>

#include "base/Exceptions.h"

namespace QV {

using ZBRL::GetDefaultAllocator;
using ZBRL::Exception::OutOfMemoryException;

constinit const UniString EmptyUniString{UniString::ConstantTag{}};

static ZBRL::Allocator* OrDefault(ZBRL::Allocator* allocator) {
  return allocator != nullptr ? allocator : GetDefaultAllocator();
}

// Bytes a text of `units` units needs with its terminator.
static constexpr std::uint64_t BytesForUnits(std::uint64_t units) { return 2 * units + 2; }

// ---------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------

UniString::UniString() : UniString(ConstantTag{}) { m_allocator = GetDefaultAllocator(); }

UniString::UniString(Allocator* allocator) : UniString(ConstantTag{}) {
  m_allocator = OrDefault(allocator);
}

UniString::UniString(const UniString& source) : UniString(ConstantTag{}) {
  m_allocator = source.GetAllocator();
  CopyConstruct(source);
}

UniString::UniString(Allocator* allocator, const UniString& source) : UniString(ConstantTag{}) {
  m_allocator = OrDefault(allocator);
  CopyConstruct(source);
}

UniString::UniString(UniString&& source) noexcept : UniString(ConstantTag{}) {
  m_allocator = source.m_allocator;
  if (source.UsesInlineBuffer()) {
    std::memcpy(m_inlineBuffer, source.m_inlineBuffer, BytesForUnits(source.m_unitLength));
  } else {
    m_buffer = source.m_buffer;
    m_capacity = source.m_capacity;
    source.m_buffer = source.m_inlineBuffer;
    source.m_capacity = kInlineBytes;
  }
  m_unitLength = source.m_unitLength;
  m_charLength = source.m_charLength;
  m_classFlags = source.m_classFlags;
  source.Clear();
}

UniString::~UniString() { Destroy(); }

void UniString::Destroy() {
  if (!UsesInlineBuffer()) m_allocator->Free(m_buffer, m_capacity);
}

UniString& UniString::operator=(const UniString& source) {
  AssignOrClear(source);
  return *this;
}

UniString& UniString::operator=(UniString&& source) {
  if (this == &source) return *this;
  if (!source.UsesInlineBuffer() && source.m_allocator == m_allocator) {
    Destroy();
    m_buffer = source.m_buffer;
    m_capacity = source.m_capacity;
    m_unitLength = source.m_unitLength;
    m_charLength = source.m_charLength;
    m_classFlags = source.m_classFlags;
    source.m_buffer = source.m_inlineBuffer;
    source.m_capacity = kInlineBytes;
  } else {
    AssignOrClear(source);
  }
  source.Clear();
  return *this;
}

void UniString::CopyConstruct(const UniString& source) {
  AllocateBuffer(BytesForUnits(source.m_unitLength));
  std::memcpy(m_buffer, source.m_buffer, BytesForUnits(source.m_unitLength));
  m_unitLength = source.m_unitLength;
  m_charLength = source.m_charLength;
  m_classFlags = source.m_classFlags;
}

void UniString::SetUnits(const char16_t* units, std::uint32_t n) {
  AllocateBuffer(BytesForUnits(n));
  if (n != 0) std::memcpy(m_buffer, units, 2 * std::size_t{n});
  m_unitLength = n;
  RecomputeLengthsAndFlags();
}

void UniString::SetConcat(const UniString* const* parts, int count) {
  std::uint64_t units = 0;
  std::uint64_t chars = 0;
  std::uint32_t flags = 0;
  for (int i = 0; i < count; ++i) {
    units += parts[i]->m_unitLength;
    chars += parts[i]->m_charLength;
    flags |= parts[i]->m_classFlags;
  }
  AllocateBuffer(BytesForUnits(units));
  std::uint32_t at = 0;
  for (int i = 0; i < count; ++i) {
    std::memcpy(m_buffer + at, parts[i]->m_buffer, 2 * std::size_t{parts[i]->m_unitLength});
    at += parts[i]->m_unitLength;
  }
  m_buffer[at] = 0;
  m_unitLength = at;
  m_charLength = static_cast<std::uint32_t>(chars);
  m_classFlags = flags;
}

UniString UniString::ConstructFromUnitsCounted(const char16_t* units, std::uint32_t n) {
  return ConstructFromUnitsCountedWithAllocator(GetDefaultAllocator(), units, n);
}

UniString UniString::ConstructFromUnitsCountedWithAllocator(Allocator* allocator,
                                                            const char16_t* units,
                                                            std::uint32_t n) {
  UniString result(allocator);
  if (units != nullptr && n != 0) result.SetUnits(units, n);
  return result;
}

// ConstructLeft, whose negative count also takes the whole source.
UniString UniString::ConstructFirstChars(const UniString& source, std::uint32_t n) {
  return ConstructLeft(source, n > INT32_MAX ? -1 : static_cast<std::int32_t>(n));
}

UniString UniString::ConstructHead(const UniString& source, std::int32_t n) {
  UniString result(source.GetAllocator());
  if (n <= 0 || source.IsEmpty()) return result;
  const std::uint32_t units = static_cast<std::uint32_t>(n) < source.m_charLength
                                  ? source.UnitOffsetOf(n)
                                  : source.m_unitLength;
  result.SetUnits(source.m_buffer, units);
  return result;
}

UniString UniString::ConstructConcat(const UniString& a, const UniString& b) {
  return ConstructConcatWithAllocator(a.m_allocator != nullptr ? a.m_allocator : b.GetAllocator(),
                                      a, b);
}

UniString UniString::ConstructConcatWithAllocator(Allocator* allocator, const UniString& a,
                                                  const UniString& b) {
  UniString result(allocator);
  const UniString* parts[] = {&a, &b};
  result.SetConcat(parts, 2);
  return result;
}

UniString UniString::ConstructConcatNonDefault(const UniString& a, const UniString& b) {
  Allocator* allocator = a.GetAllocator();
  if (allocator == GetDefaultAllocator()) allocator = b.GetAllocator();
  return ConstructConcatWithAllocator(allocator, a, b);
}

UniString UniString::ConstructConcat3(const UniString& a, const UniString& b,
                                      const UniString& c) {
  return ConstructConcat3WithAllocator(
      a.m_allocator != nullptr ? a.m_allocator : b.GetAllocator(), a, b, c);
}

UniString UniString::ConstructConcat3WithAllocator(Allocator* allocator, const UniString& a,
                                                   const UniString& b, const UniString& c) {
  UniString result(allocator);
  const UniString* parts[] = {&a, &b, &c};
  result.SetConcat(parts, 3);
  return result;
}

UniString UniString::ConstructConcat4(const UniString& a, const UniString& b,
                                      const UniString& c, const UniString& d) {
  UniString result(a.m_allocator != nullptr ? a.m_allocator : b.GetAllocator());
  const UniString* parts[] = {&a, &b, &c, &d};
  result.SetConcat(parts, 4);
  return result;
}

// ---------------------------------------------------------------------------
// Assignment
// ---------------------------------------------------------------------------

void UniString::Assign(const UniString& source) {
  if (this == &source) return;
  PrepareBufferForUnits(source.m_unitLength);
  std::memcpy(m_buffer, source.m_buffer, BytesForUnits(source.m_unitLength));
  m_unitLength = source.m_unitLength;
  m_charLength = source.m_charLength;
  m_classFlags = source.m_classFlags;
}

void UniString::AssignOrClear(const UniString& source) {
  if (this == &source) return;
  if (!source.IsEmpty()) {
    Assign(source);
  } else if (!IsEmpty()) {
    Clear();
  }
}

void UniString::AssignUnits(const char16_t* units, std::uint32_t n) {
  if (n == 0 || units == nullptr) {
    if (!IsEmpty()) Clear();
    return;
  }
  // Units inside this buffer need no new buffer (n is then within the text),
  // so preparing never frees the units being copied.
  PrepareBufferForUnits(n);
  std::memmove(m_buffer, units, 2 * std::size_t{n});
  m_unitLength = n;
  RecomputeLengthsAndFlags();
}

void UniString::AssignLatin1(const char* bytes, std::uint32_t n) {
  if (n == 0 || bytes == nullptr) {
    if (!IsEmpty()) Clear();
    return;
  }
  PrepareBufferForUnits(n);
  std::uint32_t flags = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = static_cast<unsigned char>(bytes[i]);
    m_buffer[i] = u;
    flags |= CharClassTable[u];
  }
  m_buffer[n] = 0;
  m_unitLength = n;
  m_charLength = n;
  m_classFlags = flags;
}

void UniString::Clear() {
  m_unitLength = 0;
  m_charLength = 0;
  m_classFlags = 0;
  m_buffer[0] = 0;
}

// ---------------------------------------------------------------------------
// Buffers
// ---------------------------------------------------------------------------

void UniString::AllocateBuffer(std::uint64_t n) {
  if (n <= kInlineBytes) {
    m_buffer = m_inlineBuffer;
    m_capacity = kInlineBytes;
    return;
  }
  if (m_allocator == nullptr) m_allocator = GetDefaultAllocator();
  void* block = nullptr;
  if (n <= BytesForUnits(kMaxUnitLength)) block = m_allocator->Allocate(n + kHeapSlack);
  if (block == nullptr) {
    m_buffer = m_inlineBuffer;
    m_capacity = kInlineBytes;
    Clear();
    throw OutOfMemoryException(m_allocator->GetName(), n);
  }
  m_buffer = static_cast<char16_t*>(block);
  m_capacity = static_cast<std::uint32_t>(n + kHeapSlack);
}

void UniString::ReleaseToInline() {
  Destroy();
  m_buffer = m_inlineBuffer;
  m_capacity = kInlineBytes;
  Clear();
}

void UniString::PrepareBufferForUnits(std::uint32_t units) {
  const std::uint64_t n = BytesForUnits(units);
  if (n <= m_capacity) return;
  ReleaseToInline();
  AllocateBuffer(n);
}

void UniString::Reserve(std::uint32_t n) {
  if (n <= m_capacity) return;
  if (m_allocator == nullptr) m_allocator = GetDefaultAllocator();
  const std::uint64_t size = std::uint64_t{n} + kHeapSlack;
  if (size > UINT32_MAX) throw OutOfMemoryException(m_allocator->GetName(), n);
  if (!UsesInlineBuffer() && m_allocator->TryResize(m_buffer, m_capacity, size)) {
    m_capacity = static_cast<std::uint32_t>(size);
    return;
  }
  void* block = m_allocator->Allocate(size);
  if (block == nullptr) throw OutOfMemoryException(m_allocator->GetName(), n);
  std::memcpy(block, m_buffer, m_capacity);
  Destroy();
  m_buffer = static_cast<char16_t*>(block);
  m_capacity = static_cast<std::uint32_t>(size);
}

void UniString::GrowForUnits(std::uint64_t units) {
  if (units > kMaxUnitLength) {
    const std::uint64_t n = units < UINT64_MAX / 4 ? BytesForUnits(units) : UINT64_MAX;
    throw OutOfMemoryException(GetAllocator()->GetName(), n);
  }
  const std::uint64_t n = BytesForUnits(units);
  if (n <= m_capacity) return;
  std::uint64_t r = ((5 * n) / 4 + 33) & ~std::uint64_t{1};
  if (r < n) r = n;
  Reserve(static_cast<std::uint32_t>(r));
}

// ---------------------------------------------------------------------------
// Lengths, flags, character access
// ---------------------------------------------------------------------------

ZBRL::Allocator* UniString::GetAllocator() const { return OrDefault(m_allocator); }

namespace {

// The low surrogates among the four units at `units`, counted in one 64-bit
// word: a lane is a low surrogate when its top six bits are 110111. The
// walks below read texts of surrogates four units a step, without a branch
// per unit (a text of supplementary characters is walked from its start for
// every character index asked of it).
std::uint32_t LowSurrogatesOfFour(const char16_t* units) {
  constexpr std::uint64_t kTop = 0xFC00FC00FC00FC00u;
  constexpr std::uint64_t kLow = 0xDC00DC00DC00DC00u;
  constexpr std::uint64_t kRest = 0x7FFF7FFF7FFF7FFFu;
  std::uint64_t word;
  std::memcpy(&word, units, sizeof word);
  // Zero lanes of y are the low surrogates; z has 0x8000 in exactly those.
  const std::uint64_t y = (word & kTop) ^ kLow;
  const std::uint64_t z = ~(((y & kRest) + kRest) | y | kRest);
  // The lanes' low bits summed into the top lane by one multiply (a sum of
  // at most four carries into no other lane); cheaper than a bit count
  // where the target has no instruction for it.
  constexpr std::uint64_t kEveryLane = 0x0001000100010001u;
  return static_cast<std::uint32_t>(((z >> 15) * kEveryLane) >> 48);
}

}  // namespace

std::uint32_t UniString::CharLengthOf(const char16_t* units, std::uint32_t count,
                                      std::uint32_t flags) {
  if ((flags & CC_SURROGATE) == 0) return count;
  std::uint32_t lows = 0;
  std::uint32_t i = 0;
  for (; i + 4 <= count; i += 4) lows += LowSurrogatesOfFour(units + i);
  for (; i < count; ++i) lows += IsLowSurrogate(units[i]) ? 1 : 0;
  return count - lows;
}

// Counted from the units whatever the flags say.
std::uint32_t UniString::CountCharacters() const {
  return CharLengthOf(m_buffer, m_unitLength, CC_SURROGATE);
}

// A character starts at every unit that is not a low surrogate, so that the
// walk agrees with the character length (units minus low surrogates) on any
// text: a well-formed pair is one character, a lone high surrogate is one.
// A lone low surrogate at the very start belongs to no character: the first
// character starts after it.
std::uint32_t UniString::UnitOffsetOf(std::int32_t i) const {
  if ((m_classFlags & CC_SURROGATE) == 0) {
    if (i <= 0) return 0;
    return static_cast<std::uint32_t>(i) < m_unitLength ? static_cast<std::uint32_t>(i)
                                                        : m_unitLength;
  }
  std::uint32_t at = 0;
  std::int32_t remaining = i < 0 ? 0 : i;
  // Whole steps of four units while the character sought lies beyond them:
  // a step of k characters (units that are no low surrogate) is passed when
  // k <= remaining, as the character sought is then not among them.
  while (at + 4 <= m_unitLength) {
    const auto k = static_cast<std::int32_t>(4 - LowSurrogatesOfFour(m_buffer + at));
    if (k > remaining) break;
    remaining -= k;
    at += 4;
  }
  while (at < m_unitLength) {
    if (!IsLowSurrogate(m_buffer[at])) {
      if (remaining == 0) return at;
      --remaining;
    }
    ++at;
  }
  return m_unitLength;
}

std::int32_t UniString::CharIndexOfUnit(std::uint32_t at) const {
  return static_cast<std::int32_t>(CharLengthOf(m_buffer, at, m_classFlags));
}

std::uint32_t UniString::UnitsOfCharAt(std::uint32_t at) const {
  std::uint32_t n = 1;
  while (at + n < m_unitLength && IsLowSurrogate(m_buffer[at + n])) ++n;
  return n;
}

std::uint32_t UniString::CodePointAtUnit(std::uint32_t at) const {
  if (at >= m_unitLength) return 0;
  const char16_t u = m_buffer[at];
  // The terminator follows the text, so the unit after `at` can be read.
  if (IsHighSurrogate(u) && IsLowSurrogate(m_buffer[at + 1])) {
    return CombineSurrogates(u, m_buffer[at + 1]);
  }
  return u;
}

std::uint32_t UniString::CodePointAtSlow(std::int32_t i) const {
  if (i < 0) return 0;
  return CodePointAtUnit(UnitOffsetOf(i));
}

bool UniString::EqualsAscii(const char* text) const {
  if (text == nullptr) text = "";
  // Stops at the first difference or at the common terminator, so neither
  // text is read past its end.
  for (std::uint32_t i = 0;; ++i) {
    const char16_t b = static_cast<unsigned char>(text[i]);
    if (m_buffer[i] != b) return false;
    if (b == 0) return true;
  }
}

void UniString::TruncateTo(std::uint32_t n) {
  // Cut to no character, a text is empty: lone low surrogates count as no
  // character, so a text of only those has a character length of 0 and
  // would otherwise be kept whole.
  if (n == 0) {
    m_unitLength = 0;
    RecomputeLengthsAndFlags();
    return;
  }
  if (n >= m_charLength) return;
  m_unitLength = UnitOffsetOf(static_cast<std::int32_t>(n));
  RecomputeLengthsAndFlags();
}

char16_t* UniString::GetBufferAndLengthField(std::uint32_t** lengthField) {
  if (lengthField != nullptr) *lengthField = &m_unitLength;
  return m_buffer;
}

void UniString::RecomputeLengthsAndFlags() {
  const std::uint32_t room = m_capacity / 2 - 1;
  if (m_unitLength > room) m_unitLength = room;
  m_buffer[m_unitLength] = 0;
  m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
  m_charLength = CharLengthOf(m_buffer, m_unitLength, m_classFlags);
}

}  // namespace QV
