// TraceBuffer: the API call trace buffer.
//
// A fixed-size byte buffer in which the engine records the calls made to it
// and the data passed in, as framed records behind a fixed header. Nothing in
// the engine reads it back and nothing ever writes it to a file or a log: the
// buffer lives in memory only, begins with the marker text
// "CoreDumpLogQZ14052014", and is meant to be found in a memory image (core
// dump) of the host process. The storage is allocated once and never grown;
// appending is a bounds check and a copy, with no allocation.
//
// Storage format (multi-byte values little-endian):
//
//     offset  size  content
//      0      22    "CoreDumpLogQZ14052014" and a 0 byte
//     22       1    overflow flag: 1 once a record did not fit
//     23       1    small-buffer flag: 1 when the storage is the 36-byte fallback
//     24       2    zero
//     26       1    kind (1 engine, 2 parameters of an address object,
//                   3 input of an address object)
//     27       1    zero
//     28       4    id (the address object's position in its pool; 0 for the engine)
//     32       4    used size: bytes in use from offset 0, counting the
//                   separator at 36 and every record, not the 0x1E after the
//                   last record
//     36       1    separator 0x1E
//     37     ...    records; the byte after the last record is 0x1E
//
// A record is 0x1A, its type, its size s (4 bytes: from the 0x1A to the last
// payload byte), 0x14, then the payload:
//
//     0x1F  8-bit text and a 0 byte                          s = length + 8
//     0x1C  a field of (characters + 1) x 4 bytes holding    s = field + 7
//           the string in UTF-16LE (charset code 3) and a
//           two-byte 0; the rest of the field is zeroed
//     0x1B  charset byte (1 when a code follows), code,      s = length + 9
//           then the data bytes
//
//     TraceBuffer trace = TraceBuffer::Construct(allocator, 3, 0, 100);
//     trace.AppendText("\r\n-> SetInputAddressElement\r\n\n");
//     trace.AppendInterfaceValue(value, length, interfaceCharsetId);
//
// None of the operations raises or reports a result. A record that does not
// fit (with the 0x1E that must follow it) is dropped, the overflow flag and
// the full state are set, and later appends are ignored until Reset. When the
// allocator refuses the storage the buffer falls back to the 36-byte header
// (small-buffer flag set, always full), and when it refuses that too the
// buffer has no storage and every operation does nothing.
//
// The buffer lives in the text area rather than the base layer because it
// records UniStrings through the charset boundary of UniString.
//
// Thread-safety: no lock. One writer at a time, under the owner's lock (the
// engine's, or the address object's).

#ifndef QV_TEXT_CALLTRACEBUFFER_H
#define QV_TEXT_CALLTRACEBUFFER_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/charset/CharsetCodes.h"
#include "text/UniString.h"

namespace QV::ZBRL {

class TraceBuffer {
 public:
  // Size of the header and of the fallback storage.
  static constexpr std::uint32_t kHeaderSize = 36;
  // Bytes per unit of n in the requested capacity n x 1024 + 36.
  static constexpr std::uint32_t kBlockSize = 1024;
  // Header offsets.
  static constexpr std::uint32_t kOverflowOffset = 22;
  static constexpr std::uint32_t kSmallBufferOffset = 23;
  static constexpr std::uint32_t kKindOffset = 26;
  static constexpr std::uint32_t kIdOffset = 28;
  static constexpr std::uint32_t kUsedSizeOffset = 32;
  // Framing bytes.
  static constexpr std::uint8_t kSeparator = 0x1E;
  static constexpr std::uint8_t kRecordStart = 0x1A;
  static constexpr std::uint8_t kPayloadStart = 0x14;
  // Record types.
  static constexpr std::uint8_t kTextRecord = 0x1F;
  static constexpr std::uint8_t kUniStringRecord = 0x1C;
  static constexpr std::uint8_t kDataRecord = 0x1B;

  // A buffer of n x 1024 + 36 bytes from `allocator` (the default allocator
  // when null), recording, with the header written. Allocator::Allocate is
  // asked directly, so a refusal raises nothing: the buffer falls back to 36
  // bytes, or to no storage at all. An n whose capacity would not fit in 32
  // bits is treated as a refused request. n = 0 gives a 36-byte buffer
  // without the separator, on which the first append overflows.
  static TraceBuffer Construct(Allocator* allocator, std::uint8_t kind, std::uint32_t id,
                               std::uint32_t n);

  TraceBuffer(const TraceBuffer&) = delete;
  TraceBuffer& operator=(const TraceBuffer&) = delete;

  // Releases the storage.
  ~TraceBuffer();

  // Gives the storage back to the allocator with its capacity; afterwards the
  // buffer has no storage and every operation does nothing. Safe to repeat.
  void Release();

  // Empties the record stream: used size 37, separator at 36, the next record
  // at 37, overflow flag and full state cleared. Does nothing when disabled,
  // without storage, or on the 36-byte fallback. Bytes of earlier records
  // past the used size are left as they are.
  void Reset();

  // A 0x1F record of `text` (zero-terminated) and its 0 byte. Ignored when
  // disabled, full, or text is null; "" gives an 8-byte record.
  void AppendText(const char* text);
  // A 0x1C record of `string` in a field of (characters + 1) x 4 bytes.
  // Ignored when disabled, full, or the string is empty.
  void AppendUniString(const UniString& string);
  // A 0x1B record without a charset. Recorded also while disabled; ignored
  // when full, length is 0 or data is null.
  void AppendBytes(const void* data, std::uint32_t length);
  // A 0x1B record with the charset code (its low byte is stored). Ignored
  // when disabled, full, length is 0 or data is null.
  void AppendValue(const void* data, std::uint32_t length, CharsetCode code);
  // AppendValue with the code MapInterfaceCharset gives for `interfaceId`.
  void AppendInterfaceValue(const void* data, std::uint32_t length, std::uint32_t interfaceId);

  // The charset code of an interface charset id: ids 1 to 38 by table, every
  // other id 16.
  static CharsetCode MapInterfaceCharset(std::uint32_t interfaceId);

  void SetEnabled(bool flag) { m_enabled = flag ? 1 : 0; }
  // Enabled becomes the opposite of `flag`.
  void SetDisabled(bool flag) { m_enabled = flag ? 0 : 1; }
  bool IsEnabled() const { return m_enabled != 0; }

  // Read-only views for the owner and for inspection in memory.
  const unsigned char* GetStorage() const { return m_storage; }
  std::uint32_t GetCapacity() const { return m_capacity; }
  // The used-size word; 0 without storage.
  std::uint32_t GetUsedSize() const;
  bool IsFull() const { return m_full != 0; }
  std::uint8_t GetKind() const { return m_kind; }
  std::uint32_t GetId() const { return m_id; }

 private:
  TraceBuffer(Allocator* allocator, std::uint8_t kind, std::uint32_t id, std::uint32_t n);

  // Writes the header into the storage (capacity at least 36).
  void InitHeader();
  void SetUsedSize(std::uint32_t size);
  // Checks that a record of `size` bytes and the 0x1E after it fit, and
  // writes its frame. Returns where the payload goes; null when the record
  // was refused (full and overflow flag then set).
  unsigned char* OpenRecord(std::uint8_t type, std::uint64_t size);
  // Ends the record whose payload ends at `end`: writes the 0x1E there and
  // adds `size` to the used size.
  void CloseRecord(unsigned char* end, std::uint64_t size);
  // The common part of AppendBytes and AppendValue.
  void AppendData(const void* data, std::uint32_t length, std::uint8_t hasCode,
                  std::uint8_t code);

  Allocator* m_allocator;
  std::uint32_t m_capacity;
  unsigned char* m_usedSizeField;  // 4 bytes little-endian inside the storage
  std::uint8_t m_kind;
  std::uint32_t m_id;
  unsigned char* m_storage;
  unsigned char* m_writePosition;
  unsigned char* m_overflowFlag;
  unsigned char* m_smallBufferFlag;
  std::uint8_t m_full;
  std::uint8_t m_enabled;
};

}  // namespace QV::ZBRL

#endif  // QV_TEXT_CALLTRACEBUFFER_H
