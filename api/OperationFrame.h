// The frame every operation on an address object runs in, and the rules for
// 8-bit and UTF-16 strings that these operations share.
//
//     std::int32_t AddressObject::GetResultCount(std::uint32_t* count) {
//       ObjectFrame frame(*this, "AO:GetResultAddressCount");   // lock, reset
//       if (count == nullptr) return frame.FailNull("kpulResultCount");
//       return frame.Run([&] { ...; return kStatusOk; });       // exceptions mapped
//     }                                                          // unlock
//
// The first failing check sets the object's last status and, where the
// check has a text, its extended message (StatusCodes.h); later checks are
// not made. Run maps an exception of the work as StatusCodes.h says.
//
// Thread-safety: the frame holds the object's mutex from construction to
// destruction.

#ifndef QV_API_OPERATIONFRAME_H
#define QV_API_OPERATIONFRAME_H

#include <cstdint>

#include "api/AddressObject.h"
#include "api/StatusCodes.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

class ObjectFrame {
 public:
  ObjectFrame(AddressObject& object, const char* logName);
  ~ObjectFrame();
  ObjectFrame(const ObjectFrame&) = delete;
  ObjectFrame& operator=(const ObjectFrame&) = delete;

  const char* LogName() const { return m_logName; }
  char* Message() { return m_object.m_message; }

  // Records `status` (without a message) and returns it.
  std::int32_t Set(std::int32_t status);
  std::int32_t FailNull(const char* parameter);
  std::int32_t FailZero(const char* parameter);
  std::int32_t FailSizeZero(const char* parameter);
  std::int32_t FailMisaligned(const char* parameter, const void* address);
  std::int32_t FailNotModifiable();
  std::int32_t FailSetViaXml();
  std::int32_t FailSetDirectly();
  std::int32_t FailNoResult();
  std::int32_t FailResultIndex(std::uint32_t index, std::uint64_t count);
  std::int32_t FailIllegal8(const char* parameter, const char* value);
  std::int32_t FailIllegal16(const char* parameter);

  // Runs the work and records its status, mapping its exceptions;
  // `onFailure` runs in every exception handler.
  template <class Work, class OnFailure>
  std::int32_t Run(Work&& work, OnFailure&& onFailure) {
    return Set(RunMapped(Message(), static_cast<Work&&>(work),
                         static_cast<OnFailure&&>(onFailure)));
  }
  template <class Work>
  std::int32_t Run(Work&& work) {
    return Run(static_cast<Work&&>(work), [] {});
  }

 private:
  AddressObject& m_object;
  const char* m_logName;
};

// ---- Character checks of input values ------------------------------------

// True when an 8-bit value holds a byte below 0x20 outside the allowed set:
// tab only, or tab, line feed and carriage return.
bool HasRefusedControl(const char* value, bool tabOnly);
// The same for UTF-16 units: `length` units (0xFFFFFFFF: up to the first 0
// unit, exclusive); a 0 unit inside an explicit length is refused. Tab, line
// feed and carriage return are allowed.
bool HasRefusedControl(const QvWChar* value, std::uint32_t length);
// Units before the first 0 unit.
std::uint32_t CountUnits(const QvWChar* value);
bool IsOdd(const void* pointer);

// The charset code of a UTF-16 input encoding value (UTF-16BE 2, UTF-16 and
// UTF-16LE 3, UCS-2BE 7, UCS-2 and UCS-2LE 8); false for any other encoding.
bool Utf16InputCharset(std::int32_t encoding, CharsetCode& charset);

// Decodes `length` units in `charset` and writes them as UTF-8 into `out`
// (4,097 bytes), cut after the last whole character within 4,096 bytes and
// terminated. The working string comes from `allocator`.
void ConvertToUtf8(ZBRL::Allocator* allocator, const QvWChar* value, std::uint32_t length,
                   CharsetCode charset, char (&out)[4097]);

// ---- Output of the string getters -----------------------------------------

enum class OutputKind {
  kValue,  // single values: a cut text gives warning 200
  kXml,    // documents: a cut text throws OutputBufferTooSmallException
};

// Encodes `text` into the caller's buffer: `size` bytes (8-bit form) or
// units (`wide`). Returns 1201 when the charset's unit width does not fit
// the form, 201 when a character was written as "_", 200 when a value was
// cut (the cut text stays), else 0; an XML text that does not fit throws
// OutputBufferTooSmallException naming `bufferName` and the size.
std::int32_t EncodeOutput(const UniString& text, CharsetCode charset, void* buffer,
                          std::uint32_t size, bool wide, OutputKind kind,
                          const char* bufferName);

}  // namespace QV

#endif  // QV_API_OPERATIONFRAME_H
