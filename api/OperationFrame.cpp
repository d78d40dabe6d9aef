// The operation frame of the address objects and the shared string rules.

#include "api/OperationFrame.h"

#include <cstdint>
#include <cstring>

#include "QV_XMLParser/NameTable.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "base/Exceptions.h"

namespace QV {

// Takes the lock before the resets, so an operation still running on another thread keeps its
// status and message until it ends. Emptying the message here means a later Set without a text
// leaves no old text behind. Only the pointer logName is kept, so the string must outlive the
// frame.
ObjectFrame::ObjectFrame(AddressObject& object, const char* logName)
    : m_object(object), m_logName(logName) {
  pthread_mutex_lock(&m_object.m_mutex);
  m_object.m_lastStatus.store(kStatusOk, std::memory_order_relaxed);
  m_object.m_message[0] = '\0';
}

// Runs after the caller's return expression, so the status stored by Set is still written under
// the lock.
ObjectFrame::~ObjectFrame() { pthread_mutex_unlock(&m_object.m_mutex); }

// Run and the Fail methods all end here, which keeps the returned code and the stored last status
// equal.
std::int32_t ObjectFrame::Set(std::int32_t status) {
  m_object.m_lastStatus.store(status, std::memory_order_relaxed);
  return status;
}

std::int32_t ObjectFrame::FailNull(const char* parameter) {
  FormatMessage(Message(), kMsgNull, parameter, m_logName);
  return Set(kErrNullPointer);
}

std::int32_t ObjectFrame::FailZero(const char* parameter) {
  FormatMessage(Message(), kMsgZero, parameter, m_logName);
  return Set(kErrZeroParameter);
}

std::int32_t ObjectFrame::FailSizeZero(const char* parameter) {
  FormatMessage(Message(), kMsgLessThanOne, parameter, m_logName);
  return Set(kErrBufferTooSmall);
}

std::int32_t ObjectFrame::FailMisaligned(const char* parameter, const void* address) {
  FormatMessage(Message(), kMsgMisaligned, parameter, address, m_logName);
  return Set(kErrMisaligned);
}

std::int32_t ObjectFrame::FailNotModifiable() {
  FormatMessage(Message(), kMsgNotModifiable, m_logName);
  return Set(kErrResultsAvailable);
}

std::int32_t ObjectFrame::FailSetViaXml() {
  FormatMessage(Message(), kMsgSetViaXml, m_logName);
  return Set(kErrInputMixed);
}

std::int32_t ObjectFrame::FailSetDirectly() {
  FormatMessage(Message(), kMsgSetDirectly, m_logName);
  return Set(kErrInputMixed);
}

std::int32_t ObjectFrame::FailNoResult() {
  FormatMessage(Message(), kMsgNoResult, m_logName);
  return Set(kErrNoResult);
}

std::int32_t ObjectFrame::FailResultIndex(std::uint32_t index, std::uint64_t count) {
  FormatMessage(Message(), kMsgResultIndex, static_cast<unsigned long>(index),
                static_cast<unsigned long>(count), m_logName);
  return Set(kErrResultIndex);
}

std::int32_t ObjectFrame::FailIllegal8(const char* parameter, const char* value) {
  FormatMessage(Message(), kMsgIllegalValue, parameter, value, m_logName);
  return Set(kErrIllegalCharacters);
}

std::int32_t ObjectFrame::FailIllegal16(const char* parameter) {
  FormatMessage(Message(), kMsgIllegal, parameter, m_logName);
  return Set(kErrIllegalCharacters);
}

bool HasRefusedControl(const char* value, bool tabOnly) {
  // Read as unsigned: where char is signed, a UTF-8 byte such as 0xC3 would be -61, fall below
  // 0x20 and be refused.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(value); *p != 0; ++p) {
    const unsigned char c = *p;
    if (c >= 0x20 || c == '\t') continue;
    if (!tabOnly && (c == '\n' || c == '\r')) continue;
    return true;
  }
  return false;
}

// Has no upper bound, so the value must be non-null and end in a 0 unit.
std::uint32_t CountUnits(const QvWChar* value) {
  std::uint32_t n = 0;
  while (value[n] != 0) ++n;
  return n;
}

bool HasRefusedControl(const QvWChar* value, std::uint32_t length) {
  // For the units 'A', 0, 'B', a length of 3 reaches the 0 and refuses it, while 0xFFFFFFFF gives
  // n = 1 and passes. With length 0 the value is not read at all.
  const std::uint32_t n = length == 0xFFFFFFFFu ? CountUnits(value) : length;
  for (std::uint32_t i = 0; i < n; ++i) {
    const QvWChar c = value[i];
    if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') continue;
    return true;
  }
  return false;
}

bool IsOdd(const void* pointer) { return (reinterpret_cast<std::uintptr_t>(pointer) & 1u) != 0; }

bool Utf16InputCharset(std::int32_t encoding, CharsetCode& charset) {
  // The range is checked before the cast to unsigned, which would turn a negative encoding into a
  // huge index. On false, charset stays as the caller had it.
  if (encoding < 0 || encoding >= kCharsetNameCount) return false;
  const CharsetCode code = CharsetCodeOfName(static_cast<std::uint32_t>(encoding));
  if (code != 2 && code != 3 && code != 7 && code != 8) return false;
  charset = code;
  return true;
}

// The length must be a real count: 0xFFFFFFFF has no special meaning here and would be passed on
// as -1.
void ConvertToUtf8(ZBRL::Allocator* allocator, const QvWChar* value, std::uint32_t length,
                   CharsetCode charset, char (&out)[4097]) {
  // Terminated first, so a length of 0 leaves an empty string.
  out[0] = '\0';
  if (length == 0) return;
  const UniString text = UniString::ConstructFromUnitsWithAllocator(
      allocator, reinterpret_cast<const char16_t*>(value), charset,
      static_cast<std::int32_t>(length));
  std::uint32_t size = sizeof out;
  // The result is dropped, so the caller gets no sign that the text was cut.
  text.EncodeToBuffer(out, size, kCharsetUtf8);  // cut after the last whole character
}

std::int32_t EncodeOutput(const UniString& text, CharsetCode charset, void* buffer,
                          std::uint32_t size, bool wide, OutputKind kind,
                          const char* bufferName) {
  // Checked before anything is written, so on a mismatch the buffer is untouched.
  if (CharsetUnitWidth(charset) != (wide ? 2u : 1u)) return kErrEncodingSizeMismatch;
  // Bytes of the caller's buffer, computed without wrapping.
  const std::uint64_t bytes64 = wide ? static_cast<std::uint64_t>(size) * 2u : size;
  // A wide size of 0x80000000 is 0x100000000 bytes, which would wrap to 0 in 32 bits; it is capped
  // at 0xFFFFFFFE instead, an even number and so whole UTF-16 units.
  std::uint32_t bytes = bytes64 > 0xFFFFFFFEu ? 0xFFFFFFFEu : static_cast<std::uint32_t>(bytes64);
  char* out = static_cast<char*>(buffer);
  int result = 0;
  if (charset == kCharsetLatin1) {
    result = text.ExportLatin1(out, bytes);
  } else {
    result = text.EncodeToBuffer(out, bytes, charset);
  }
  if (result == kTextBufferTooSmall) {
    if (kind == OutputKind::kXml) {
      // Reports size as the caller gave it, in units for the wide form, not the byte count. The
      // exception becomes a status only inside ObjectFrame::Run, so XML output belongs in its
      // work.
      throw ZBRL::Exception::OutputBufferTooSmallException(bufferName, size, false, 0);
    }
    return kWarnOutputCut;
  }
  if (result == kTextReplaced) return kWarnCharactersReplaced;
  return kStatusOk;
}

}  // namespace QV
