// TraceBuffer: framed call records in a fixed buffer that stays in memory.
// Every size is computed in 64 bits before it is compared with the capacity,
// so a length near 2^32 cannot wrap past the fit test.

#include "text/CallTraceBuffer.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace QV::ZBRL {

static constexpr char kMarker[] = "CoreDumpLogQZ14052014";  // 21 characters and the 0 byte
static_assert(sizeof kMarker == 22);

// Most bytes one character takes in UTF-16 (a surrogate pair), doubled so
// the field also holds the terminator: (characters + 1) x 4.
static constexpr std::uint64_t kFieldBytesPerChar = 4;
static constexpr CharsetCode kUnknownInterfaceCharset = 16;

// Charset codes of the interface charset ids 1 to 38.
static constexpr std::uint8_t kInterfaceCharsets[38] = {
    34, 22, 35, 25, 39, 4,  36, 33, 2,  13,  // 1-10
    3,  29, 17, 38, 9,  20, 19, 28, 27, 15,  // 11-20
    12, 21, 23, 10, 30, 18, 40, 31, 3,  37,  // 21-30
    26, 11, 24, 8,  7,  32, 14, 8,           // 31-38
};

static void WriteLe32(unsigned char* at, std::uint32_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
  at[2] = static_cast<unsigned char>(value >> 16);
  at[3] = static_cast<unsigned char>(value >> 24);
}

static std::uint32_t ReadLe32(const unsigned char* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

TraceBuffer::TraceBuffer(Allocator* allocator, std::uint8_t kind, std::uint32_t id,
                         std::uint32_t n)
    : m_allocator(allocator != nullptr ? allocator : GetDefaultAllocator()),
      m_capacity(kHeaderSize),
      m_usedSizeField(nullptr),
      m_kind(kind),
      m_id(id),
      m_storage(nullptr),
      m_writePosition(nullptr),
      m_overflowFlag(nullptr),
      m_smallBufferFlag(nullptr),
      m_full(0),
      m_enabled(1) {
  const std::uint64_t wanted = std::uint64_t{n} * kBlockSize + kHeaderSize;
  if (wanted <= std::numeric_limits<std::uint32_t>::max()) {
    m_capacity = static_cast<std::uint32_t>(wanted);
    m_storage = static_cast<unsigned char*>(m_allocator->Allocate(wanted));
  }
  if (m_storage != nullptr) {
    InitHeader();
    return;
  }
  // Refused (or too large to describe in the 32-bit capacity): the header
  // alone, always full.
  m_full = 1;
  m_capacity = kHeaderSize;
  m_storage = static_cast<unsigned char*>(m_allocator->Allocate(kHeaderSize));
  if (m_storage != nullptr) {
    InitHeader();
    *m_smallBufferFlag = 1;
  }
}

TraceBuffer TraceBuffer::Construct(Allocator* allocator, std::uint8_t kind, std::uint32_t id,
                                   std::uint32_t n) {
  return TraceBuffer(allocator, kind, id, n);
}

TraceBuffer::~TraceBuffer() { Release(); }

void TraceBuffer::Release() {
  if (m_storage != nullptr) m_allocator->Free(m_storage, m_capacity);
  m_storage = nullptr;
  m_usedSizeField = nullptr;
  m_writePosition = nullptr;
  m_overflowFlag = nullptr;
  m_smallBufferFlag = nullptr;
}

void TraceBuffer::InitHeader() {
  std::memset(m_storage, 0, m_capacity);
  std::memcpy(m_storage, kMarker, sizeof kMarker);
  m_overflowFlag = m_storage + kOverflowOffset;
  m_smallBufferFlag = m_storage + kSmallBufferOffset;
  m_storage[kKindOffset] = m_kind;
  WriteLe32(m_storage + kIdOffset, m_id);
  m_usedSizeField = m_storage + kUsedSizeOffset;
  SetUsedSize(kHeaderSize);
  if (m_capacity > kHeaderSize) {
    m_storage[kHeaderSize] = kSeparator;
    m_writePosition = m_storage + kHeaderSize + 1;
    SetUsedSize(kHeaderSize + 1);
  }
}

std::uint32_t TraceBuffer::GetUsedSize() const {
  return m_usedSizeField != nullptr ? ReadLe32(m_usedSizeField) : 0;
}

void TraceBuffer::SetUsedSize(std::uint32_t size) { WriteLe32(m_usedSizeField, size); }

void TraceBuffer::Reset() {
  if (m_enabled == 0 || m_storage == nullptr || *m_smallBufferFlag != 0) return;
  m_full = 0;
  *m_overflowFlag = 0;
  SetUsedSize(kHeaderSize);
  if (m_capacity > kHeaderSize) {
    m_storage[kHeaderSize] = kSeparator;
    m_writePosition = m_storage + kHeaderSize + 1;
    SetUsedSize(kHeaderSize + 1);
  }
}

unsigned char* TraceBuffer::OpenRecord(std::uint8_t type, std::uint64_t size) {
  // The 0x1E after the record must fit too, hence "at least the capacity".
  if (GetUsedSize() + size >= m_capacity) {
    m_full = 1;
    *m_overflowFlag = 1;
    return nullptr;
  }
  // size < capacity <= 2^32 - 1 from here on.
  unsigned char* at = m_writePosition;
  at[0] = kRecordStart;
  at[1] = type;
  WriteLe32(at + 2, static_cast<std::uint32_t>(size));
  at[6] = kPayloadStart;
  return at + 7;
}

void TraceBuffer::CloseRecord(unsigned char* end, std::uint64_t size) {
  m_writePosition = end;
  *end = kSeparator;
  SetUsedSize(GetUsedSize() + static_cast<std::uint32_t>(size));
}

void TraceBuffer::AppendText(const char* text) {
  if (m_enabled == 0 || m_storage == nullptr || m_full != 0 || text == nullptr) return;
  const std::uint64_t length = std::strlen(text);
  const std::uint64_t size = length + 8;
  unsigned char* payload = OpenRecord(kTextRecord, size);
  if (payload == nullptr) return;
  std::memcpy(payload, text, length);
  payload[length] = 0;
  CloseRecord(payload + length + 1, size);
}

void TraceBuffer::AppendUniString(const UniString& string) {
  if (m_enabled == 0 || m_storage == nullptr || m_full != 0 || string.IsEmpty()) return;
  const std::uint64_t field = (std::uint64_t{string.GetCharLength()} + 1) * kFieldBytesPerChar;
  const std::uint64_t size = field + 7;
  unsigned char* payload = OpenRecord(kUniStringRecord, size);
  if (payload == nullptr) return;
  // The field fits (field < capacity), so its size fits in 32 bits. The
  // encoder writes at most that many bytes, terminator included; the rest of
  // the field is cleared so that no byte of an earlier record survives in it.
  std::uint32_t written = static_cast<std::uint32_t>(field);
  string.EncodeToBuffer(reinterpret_cast<char*>(payload), written, kCharsetUtf16);
  if (written < field) std::memset(payload + written, 0, field - written);
  CloseRecord(payload + field, size);
}

void TraceBuffer::AppendData(const void* data, std::uint32_t length, std::uint8_t hasCode,
                             std::uint8_t code) {
  const std::uint64_t size = std::uint64_t{length} + 9;
  unsigned char* payload = OpenRecord(kDataRecord, size);
  if (payload == nullptr) return;
  payload[0] = hasCode;
  payload[1] = code;
  std::memcpy(payload + 2, data, length);
  CloseRecord(payload + 2 + length, size);
}

void TraceBuffer::AppendBytes(const void* data, std::uint32_t length) {
  if (m_storage == nullptr || m_full != 0 || length == 0 || data == nullptr) return;
  AppendData(data, length, 0, 0);
}

void TraceBuffer::AppendValue(const void* data, std::uint32_t length, CharsetCode code) {
  if (m_enabled == 0 || m_storage == nullptr || m_full != 0 || length == 0 || data == nullptr) {
    return;
  }
  AppendData(data, length, 1, static_cast<std::uint8_t>(code));
}

void TraceBuffer::AppendInterfaceValue(const void* data, std::uint32_t length,
                                       std::uint32_t interfaceId) {
  AppendValue(data, length, MapInterfaceCharset(interfaceId));
}

CharsetCode TraceBuffer::MapInterfaceCharset(std::uint32_t interfaceId) {
  if (interfaceId < 1 || interfaceId > sizeof kInterfaceCharsets) return kUnknownInterfaceCharset;
  return kInterfaceCharsets[interfaceId - 1];
}

}  // namespace QV::ZBRL
