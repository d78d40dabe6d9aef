// UniString: construction from encoded text and export into caller buffers.

#include <cstring>

#include "base/Exceptions.h"
#include "text/charset/CharsetCodecs.h"
#include "text/charset/CharsetEntities.h"
#include "text/UniString.h"

namespace QV {

namespace {

// The marker text a constructor builds when it refuses the charset code.
constexpr char kIllegalCharset[] = "ILLEGAL CHARSET";
// sizeof counts the terminating 0 as well, so 1 comes off: an array of 16 bytes gives a length of
// 15.
constexpr std::uint32_t kIllegalCharsetLength = sizeof kIllegalCharset - 1;

// Lengths handed in as 64-bit values, held to 32 bits: anything longer than a
// string can hold is refused by the buffer sizing anyway.
std::uint32_t ClampLength(std::size_t n) {
  // A plain cast would keep only the low 32 bits, and a length of 2^32 + 5 would turn into 5; here
  // it becomes UINT32_MAX.
  return n > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(n);
}

// Bytes before the first 0 byte, at most n; 0 for a null text.
std::uint32_t CountedLength(const char* text, std::uint32_t n) {
  if (text == nullptr || n == 0) return 0;
  // memchr looks at no more than n bytes, so a text that fills all n needs no terminator. The
  // bytes 'A', 'B', 0, 'C' with n = 4 give 2.
  const void* zero = std::memchr(text, 0, n);
  return zero == nullptr ? n : static_cast<std::uint32_t>(static_cast<const char*>(zero) - text);
}

// The text must not be null and must hold a 0 unit, since nothing else ends the scan.
template <typename Unit>
std::size_t CountToZero(const Unit* text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

// Buffer of a fresh decoding target: room for `units` units and the
// terminator by the sizing rule (inline up to 48 bytes, else n + 32 bytes).
void SizeForUnits(UniString& s, std::uint64_t units) {
  // Two bytes per unit and two for the terminator, worked out in 64 bits: 10 units need 22 bytes.
  const std::uint64_t bytes = 2 * units + 2;
  // The limit is tested before the cast below, which would drop the high bits of a larger request.
  if (units > UniString::kMaxUnitLength) {
    throw ZBRL::Exception::OutOfMemoryException(s.GetAllocator()->GetName(), bytes);
  }
  s.Reserve(static_cast<std::uint32_t>(bytes));
}

// The decoding constructors of 16-bit and 32-bit input: `perValue` units of
// room per input element, the element count `count` (already found).
template <typename Unit, typename Decoder>
UniString DecodeUnitsInto(ZBRL::Allocator* allocator, const Unit* text, std::uint64_t count,
                          std::uint32_t perValue, std::int32_t n, Decoder decoder,
                          int* status) {
  UniString s(allocator);
  int result = kTextComplete;
  // A null or empty text never reaches the decoder; the result is an empty string with
  // kTextComplete.
  if (text != nullptr && text[0] != 0) {
    const std::uint64_t units = count * perValue;
    SizeForUnits(s, units);
    std::uint32_t* length = nullptr;
    // The decoder is handed only the string and the text, so the number of units made room for is
    // stored in the length field before the call.
    s.GetBufferAndLengthField(&length);
    *length = static_cast<std::uint32_t>(units);
    result = decoder(s, text);
    // A failure sets the length back to 0, so no partly decoded units stay in the result. After a
    // success a positive n cuts the decoded units, not the input: 8 units with n = 5 keep 5.
    if (!IsTextSuccess(result)) {
      *length = 0;
    } else if (n > 0 && *length > static_cast<std::uint32_t>(n)) {
      *length = static_cast<std::uint32_t>(n);
    }
    // Runs last because the character length and the flags depend on the final unit length.
    s.RecomputeLengthsAndFlags();
  }
  if (status != nullptr) *status = result;
  return s;
}

// EncodeToBuffer over the first `unitLimit` units.
int EncodeUnitsToBuffer(const UniString& s, char* buffer, std::uint32_t& size, CharsetCode code,
                        std::uint32_t unitLimit) {
  // The code is checked before it indexes the encoder table; buffer and size are untouched on this
  // return.
  if (code >= kCharsetCodeCount) return kTextIllegalCharset;
  const std::uint32_t width = CharsetUnitWidth(code);
  // Not even the terminator fits, as with 1 byte for a 2-byte charset. The bytes that exist are
  // cleared and size keeps its value.
  if (size < width) {
    if (size > 0) std::memset(buffer, 0, size);
    return kTextBufferTooSmall;
  }
  // The terminator's room is set aside first: a size of 10 with a width of 2 leaves 8 bytes for
  // text.
  std::uint32_t written = size - width;
  int status = kTextComplete;
  if (!s.IsEmpty() && written != 0) {
    status = CharsetEncoderTable[code](s, unitLimit, buffer, written);
  } else {
    written = 0;
  }
  // The terminator is as wide as one unit of the charset, and the reported size includes it: 6
  // bytes of text and a width of 2 give 8.
  std::memset(buffer + written, 0, width);
  size = written + width;
  return status;
}

// Narrows units to bytes, above U+00FF as '_'.
void NarrowUnits(const char16_t* units, std::uint32_t n, bool latin1Only, char* out) {
  // latin1Only is the caller's word that no unit exceeds 0xFF. The cast keeps the low byte alone,
  // so U+0141 would come out as 'A' on this path.
  if (latin1Only) {
    for (std::uint32_t i = 0; i < n; ++i) out[i] = static_cast<char>(units[i]);
    return;
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    out[i] = units[i] <= 0xFF ? static_cast<char>(units[i]) : '_';
  }
}

}  // namespace

// --- Construction from 8-bit text -------------------------------------------------

UniString UniString::ConstructFromText(const char* text, CharsetCode code, bool* failed) {
  return ConstructFromTextWithAllocator(ZBRL::GetDefaultAllocator(), text, code, failed);
}

UniString UniString::ConstructFromTextWithAllocator(Allocator* allocator, const char* text,
                                                    CharsetCode code, bool* failed) {
  UniString s(allocator);
  const std::uint32_t width = CharsetUnitWidth(code);
  if (width != 1 && width != 2) {
    s.SetFromEncoded(kIllegalCharset, kIllegalCharsetLength, kCharsetLatin1);
    return s;
  }
  if (width == 2 && text != nullptr) {
    // No 8-bit decoder reads 2-byte text; the text is not scanned for a 0
    // unit either, which an odd-length text does not have within its bytes.
    if (failed != nullptr) *failed = true;
    return s;
  }
  const std::uint32_t length = text != nullptr ? ClampLength(std::strlen(text)) : 0;
  // SetFromEncoded returns true for a failure, the same sense as *failed, so the value passes on
  // unchanged.
  const bool f = s.SetFromEncoded(text, length, code);
  if (failed != nullptr) *failed = f;
  return s;
}

UniString UniString::ConstructFromCountedText(Allocator* allocator, const char* text,
                                              std::uint32_t n, CharsetCode code, bool* failed) {
  UniString s(allocator);
  const std::uint32_t width = CharsetUnitWidth(code);
  if (width != 1 && width != 2) {
    s.SetFromEncoded(kIllegalCharset, kIllegalCharsetLength, kCharsetLatin1);
    return s;
  }
  // The text ends at n bytes or at its first 0 byte, whichever comes first.
  const bool f = s.SetFromEncoded(text, CountedLength(text, n), code);
  if (failed != nullptr) *failed = f;
  return s;
}

UniString UniString::ConstructFromCountedTextDefault(const char* text, std::uint32_t n,
                                                     CharsetCode code, bool* failed) {
  return ConstructFromCountedText(ZBRL::GetDefaultAllocator(), text, n, code, failed);
}

UniString UniString::ConstructFrom8BitText(const char* text, std::uint32_t n, CharsetCode code,
                                           bool decodeEntities, bool* failed) {
  return ConstructFrom8BitTextWithAllocator(ZBRL::GetDefaultAllocator(), text, n, code,
                                            decodeEntities, failed);
}

UniString UniString::ConstructFrom8BitTextWithAllocator(Allocator* allocator, const char* text,
                                                        std::uint32_t n, CharsetCode code,
                                                        bool decodeEntities, bool* failed) {
  UniString s(allocator);
  // Stricter than the constructors above: a charset with 2-byte units gets the marker text here
  // too.
  if (CharsetUnitWidth(code) != 1) {
    s.SetFromEncoded(kIllegalCharset, kIllegalCharsetLength, kCharsetLatin1);
    return s;
  }
  const bool f = s.SetFromEncoded(text, CountedLength(text, n), code);
  // Entities are decoded in the UTF-16 text, after the charset step, so this works alike for each
  // charset. It can change the text, hence the second recomputation; *failed reports the byte
  // decoding alone.
  if (decodeEntities && !s.IsEmpty()) {
    DecodeCharacterEntities(s);
    s.RecomputeLengthsAndFlags();
  }
  if (failed != nullptr) *failed = f;
  return s;
}

// --- Assignment from 8-bit text ------------------------------------------------------

bool UniString::AssignFromBytes(const char* text, std::uint32_t n, CharsetCode code) {
  // The two paths differ in where the text ends: here n bytes are taken as they are, below the
  // first 0 byte ends the text. Widening has no failure to report.
  if (code == kCharsetLatin1) {
    // Widened directly, 0 bytes included.
    AssignLatin1(text, n);
    return false;
  }
  ReleaseToInline();
  return AssignFromCountedBytes(text, n, code);
}

bool UniString::AssignFromCountedBytes(const char* text, std::uint32_t n, CharsetCode code) {
  return SetFromEncoded(text, CountedLength(text, n), code);
}

// Decodes length bytes into this string and returns true on failure. A null or empty text is no
// failure: it releases the buffer and returns false.
bool UniString::SetFromEncoded(const char* text, std::uint32_t length, CharsetCode code) {
  // Must come before the table lookup below, which code indexes directly.
  if (code >= kCharsetCodeCount) {
    ReleaseToInline();
    return true;
  }
  if (text == nullptr || length == 0) {
    ReleaseToInline();
    return false;
  }
  // Code 40 gets two units of room per input byte, the other codes one: 10 bytes ask for 42 bytes
  // of buffer instead of 22.
  const std::uint64_t units = code == 40 ? 2 * std::uint64_t{length} : length;
  const std::uint64_t bytes = 2 * units + 2;
  // m_capacity counts bytes, not units. A buffer that is already large enough is used again
  // without an allocation.
  if (bytes > m_capacity) {
    ReleaseToInline();
    AllocateBuffer(bytes);
  }
  // The decoder takes no length argument; the input's byte count reaches it through this field.
  m_unitLength = length;
  const int status = CharsetByteDecoderTable[code](*this, text);
  // Only this status empties the text. Other failures keep the length the field holds after the
  // call, though the method still returns true.
  if (status == kTextNotDecodable) m_unitLength = 0;
  RecomputeLengthsAndFlags();
  return !IsTextSuccess(status);
}

// --- Construction from 16-bit and 32-bit units ---------------------------------------------

UniString UniString::ConstructFromUnits(const char16_t* text, CharsetCode code, std::int32_t n,
                                        int* status) {
  return ConstructFromUnitsWithAllocator(ZBRL::GetDefaultAllocator(), text, code, n, status);
}

UniString UniString::ConstructFromUnitsWithAllocator(Allocator* allocator, const char16_t* text,
                                                     CharsetCode code, std::int32_t n,
                                                     int* status) {
  // Unlike the 8-bit constructors, a refused code gives an empty string and a status, not the
  // marker text.
  if (code >= kCharsetCodeCount) {
    if (status != nullptr) *status = kTextIllegalCharset;
    return UniString(allocator);
  }
  std::uint64_t count = 0;
  // An n of 0 or more is taken as the count without a scan; a negative n needs a text that ends
  // with a 0 unit.
  if (text != nullptr && text[0] != 0) count = n >= 0 ? std::uint64_t(n) : CountToZero(text);
  return DecodeUnitsInto(allocator, text, count, 1, n, CharsetUnit16DecoderTable[code], status);
}

UniString UniString::ConstructFromUtf16Text(Allocator* allocator, const char16_t* text,
                                            int* status) {
  return ConstructFromUnitsWithAllocator(allocator, text, 3, -1, status);
}

UniString UniString::ConstructFromWideUnits(const char32_t* text, CharsetCode code,
                                            std::int32_t n, int* status) {
  return ConstructFromWideUnitsWithAllocator(ZBRL::GetDefaultAllocator(), text, code, n,
                                             status);
}

UniString UniString::ConstructFromWideUnitsWithAllocator(Allocator* allocator,
                                                         const char32_t* text, CharsetCode code,
                                                         std::int32_t n, int* status) {
  if (code >= kCharsetCodeCount) {
    if (status != nullptr) *status = kTextIllegalCharset;
    return UniString(allocator);
  }
  std::uint64_t count = 0;
  // The scan runs to the 0 element whatever n is, so the text must be terminated even when n is
  // given.
  if (text != nullptr && text[0] != 0) count = CountToZero(text);
  // Two units of room per element, because a code point above U+FFFF takes a surrogate pair: 5
  // elements get 10 units.
  return DecodeUnitsInto(allocator, text, count, 2, n, CharsetUnit32DecoderTable[code],
                         status);
}

// --- Export ----------------------------------------------------------------------------

int UniString::EncodeToBuffer(char* buffer, std::uint32_t& size, CharsetCode code) const {
  return EncodeUnitsToBuffer(*this, buffer, size, code, m_unitLength);
}

int UniString::ExportToBuffer(char* buffer, std::uint32_t size, CharsetCode code,
                              std::uint32_t* sizeOut) const {
  // A local copy takes the updated count, since sizeOut may be null.
  std::uint32_t s = size;
  if (sizeOut != nullptr) *sizeOut = size;
  const int status =
      code == kCharsetLatin1 ? ExportLatin1(buffer, s) : EncodeToBuffer(buffer, s, code);
  if (sizeOut != nullptr) *sizeOut = s;
  return status;
}

int UniString::ExportLatin1(char* buffer, std::uint32_t& size) const {
  const std::uint32_t n = m_unitLength;
  const bool latin1Only = (m_classFlags & CC_NON_LATIN1) == 0;
  // The test is strict to leave a byte for the terminator: 5 units fit a size of 6 but not of 5.
  if (n < size) {
    NarrowUnits(m_buffer, n, latin1Only, buffer);
    buffer[n] = 0;
    size = n + 1;
    return kTextComplete;
  }
  if (size == 0) return kTextBufferTooSmall;
  // The text is cut to size - 1 bytes and still terminated; 5 units in 5 bytes give 4 characters
  // and a 0. size stays as it was, being fully used.
  NarrowUnits(m_buffer, size - 1, latin1Only, buffer);
  buffer[size - 1] = 0;
  return kTextBufferTooSmall;
}

int UniString::EncodeLeftToBuffer(char* buffer, std::uint32_t& size, std::int32_t n,
                                  CharsetCode code) const {
  const UniString left = ConstructLeft(*this, n);
  // size goes in by value as the room and comes back through its address as the bytes used.
  return left.ExportToBuffer(buffer, size, code, &size);
}

int UniString::EncodeRightToBuffer(char* buffer, std::uint32_t& size, std::int32_t n,
                                   CharsetCode code) const {
  const UniString right = ConstructRight(*this, n);
  return right.ExportToBuffer(buffer, size, code, &size);
}

int UniString::EncodeToBufferLimited(char* buffer, std::uint32_t size, std::uint32_t k,
                                     CharsetCode code, std::uint32_t* sizeOut) const {
  const std::uint32_t limit = m_unitLength > 2 * std::uint64_t{k} ? k : m_unitLength;
  std::uint32_t s = size;
  const int status = EncodeUnitsToBuffer(*this, buffer, s, code, limit);
  if (sizeOut != nullptr) *sizeOut = s;
  return status;
}

std::uint64_t UniString::Utf8Length() const {
  // 64 bits wide because up to 3 bytes per unit can exceed a 32-bit sum. The terminator is not
  // counted.
  std::uint64_t bytes = 0;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
  }
  return bytes;
}

}  // namespace QV
