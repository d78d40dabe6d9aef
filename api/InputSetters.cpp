// The direct input setters of an address object.

#include <cstdio>
#include <cstring>

#include "QV_XMLParser/InputElementStore.h"
#include "api/AddressObject.h"
#include "api/OperationFrame.h"

namespace QV {
namespace {

// Every setter goes through the same stages: argument checks, ObjectRefuses, the scan for refused
// control characters, the encoding check, and then a body run by frame.Run. The body writes the
// trace, stores the value through an InputAccess over m_inputRecord and marks the input as set
// directly. The 8-bit forms pass their text on in the Input encoding, while the W forms convert it
// to UTF-8 first and open the store as UTF-8. A failed check returns before the record or the
// input flags are touched, and the first one that fails decides the status.
constexpr std::uint32_t kInputChangedMark = 0x80000000u;

// Checks shared by every setter once its pointer and number checks passed:
// results available 1800, input given through XML 1801.
bool ObjectRefuses(ObjectFrame& frame, bool resultsAvailable, bool inputPresent,
                   bool inputFromXml, std::int32_t& status) {
  // Results are tested first, so an object that has results and also got its input through XML
  // reports 1800, not 1801.
  if (resultsAvailable) {
    status = frame.FailNotModifiable();
    return true;
  }
  // The XML flag counts only while input is present. Direct setters clear it, so several of them
  // can follow one another on one object.
  if (inputPresent && inputFromXml) {
    status = frame.FailSetViaXml();
    return true;
  }
  // `status` is left untouched here, so callers may read it only after a true return.
  return false;
}

}  // namespace

// The charset of the Input encoding.
static CharsetCode InputCharset(const Parameters& parameters) {
  return CharsetCodeOfName(static_cast<std::uint32_t>(parameters.Input.Encoding));
}

// The 8-bit setters hand their text to the store in the Input encoding,
// which must then be one of 1-byte units: a 2-byte encoding cannot be read
// from 8-bit text.
static bool EightBitEncoding(const Parameters& parameters) {
  // The width is that of a code unit, not of a character, so an encoding that spends several
  // single bytes on one character still passes.
  return CharsetUnitWidth(InputCharset(parameters)) == 1;
}

// Declares a local named `input`, so it can stand only once in a scope, and only in a member of
// AddressObject because it uses its fields. `encoding` must be that of the text handed to the
// store, which in the W setters is not the Input encoding.
#define QV_INPUT_ACCESS(encoding)                                                   \
  InputAccess input(m_allocator, m_inputRecord, static_cast<std::uint32_t>(encoding), \
                    static_cast<std::uint32_t>(m_parameters.Input.FormatDelimiter))

// Expands to three separate statements, so it must not be the body of an if without braces. The
// last one assigns elementPresence and does not add a bit: whatever it held is replaced by the
// mark.
#define QV_MARK_INPUT()                        \
  m_inputPresent = true;                       \
  m_inputFromXml = false;                      \
  m_inputRecord.elementPresence = kInputChangedMark

// `type` is the one pointer not tested here; it reaches SetElement as the caller gave it. A return
// of kWarnInvalidSequencesReplaced still means that the value was stored.
std::int32_t AddressObject::SetInputAddressElement(const char* name, std::uint32_t item,
                                                   const char* type, const char* value) {
  ObjectFrame frame(*this, "AO:SetInputAddressElement");
  std::int32_t status = 0;
  if (name == nullptr) return frame.FailNull("kpksInputAddressElementName");
  if (item == 0) return frame.FailZero("kulInputAddressElementItem");
  if (value == nullptr) return frame.FailNull("kpksInputAddressElementValue");
  // The state of the object is looked at after the arguments, so a null value reports the null
  // error even when results are already available.
  if (ObjectRefuses(frame, m_resultsAvailable, m_inputPresent, m_inputFromXml, status)) {
    return status;
  }
  // The pointer type picks the overload: 8-bit text takes a flag, 16-bit text a length. The flag
  // is true for element and line values and false for codes and complete addresses.
  if (HasRefusedControl(value, true)) {
    return frame.FailIllegal8("kpksInputAddressElementValue", value);
  }
  if (!EightBitEncoding(m_parameters)) return frame.Set(kErrEncodingSizeMismatch);
  return frame.Run([&] {
    m_inputTrace.AppendText("\r\n-> SetInputAddressElement\r\n\n");
    m_inputTrace.AppendText(name);
    // The longest text fits: 26 characters of label, 10 digits for 4294967295, the line end and
    // the terminator make 39 of the 48 bytes.
    char number[48];
    std::snprintf(number, sizeof number, "InputAddressElementItem : %u\r\n", item);
    m_inputTrace.AppendText(number);
    m_inputTrace.AppendValue(value, static_cast<std::uint32_t>(std::strlen(value)),
                             InputCharset(m_parameters));
    QV_INPUT_ACCESS(m_parameters.Input.Encoding);
    bool replaced = false;
    input.SetElement(name, value, type, item, &replaced);
    // Marked before `replaced` is looked at, so that input stored with a warning counts as present
    // too.
    QV_MARK_INPUT();
    if (replaced) {
      m_inputTrace.AppendText(" QV_SC_WRN_INVALID_CHAR_SEQUENCES_REPLACED\r\n");
      // The returns of the lambda are cast to one type because its return type is deduced and they
      // must all agree.
      return static_cast<std::int32_t>(kWarnInvalidSequencesReplaced);
    }
    return static_cast<std::int32_t>(kStatusOk);
  });
}

// Only the value is 16-bit; name and type stay 8-bit. `length` counts units, and 0xFFFFFFFF asks
// for the length to be counted from the text itself.
std::int32_t AddressObject::SetInputAddressElementW(const char* name, std::uint32_t item,
                                                    const char* type, const QvWChar* value,
                                                    std::uint32_t length) {
  ObjectFrame frame(*this, "AO:SetInputAddressElementW");
  std::int32_t status = 0;
  if (name == nullptr) return frame.FailNull("kpksInputAddressElementName");
  if (item == 0) return frame.FailZero("kulInputAddressElementItem");
  if (value == nullptr) return frame.FailNull("kpksInputAddressElementValue");
  // Must come before HasRefusedControl, the first call that is given the units to read: 16-bit
  // units are not to be read from an odd address.
  if (IsOdd(value)) return frame.FailMisaligned("kpksInputAddressElementValue", value);
  if (ObjectRefuses(frame, m_resultsAvailable, m_inputPresent, m_inputFromXml, status)) {
    return status;
  }
  // Gets `length` as passed, the 0xFFFFFFFF mark included; the mark is replaced by a real count
  // only at the conversion.
  if (HasRefusedControl(value, length)) return frame.FailIllegal16("kpksInputAddressElementValue");
  CharsetCode charset = 0;
  // Besides accepting or refusing the Input encoding, this fills `charset`, which the conversion
  // below needs to read the units.
  if (!Utf16InputCharset(m_parameters.Input.Encoding, charset)) {
    m_inputTrace.AppendText(" QV_SC_ERR_ENCODING_SIZE_MISMATCH\r\n");
    return frame.Set(kErrEncodingSizeMismatch);
  }
  return frame.Run([&] {
    m_inputTrace.AppendText("\r\n-> SetInputAddressElementW\r\n\n");
    m_inputTrace.AppendText(name);
    char utf8[4097];
    // A length of 5 converts five units, whereas 0xFFFFFFFF converts as many as CountUnits finds.
    ConvertToUtf8(m_allocator, value, length == 0xFFFFFFFFu ? CountUnits(value) : length, charset,
                  utf8);
    m_inputTrace.AppendValue(utf8, static_cast<std::uint32_t>(std::strlen(utf8)), kCharsetUtf8);
    // The text is UTF-8 by now. Opening the store with the Input encoding would make it take these
    // bytes for 16-bit text.
    QV_INPUT_ACCESS(kEncodingUtf8);
    // No flag for replaced sequences is asked for, so this form has no such warning and ends in
    // kStatusOk.
    input.SetElement(name, utf8, type, item, nullptr);
    QV_MARK_INPUT();
    return static_cast<std::int32_t>(kStatusOk);
  });
}

std::int32_t AddressObject::SetInputAddressLine(const char* name, std::uint32_t line,
                                                const char* value) {
  ObjectFrame frame(*this, "AO:SetInputAddressLine");
  std::int32_t status = 0;
  if (name == nullptr) return frame.FailNull("kpksAddressLineName");
  if (value == nullptr) return frame.FailNull("kpksAddressLineValue");
  if (line == 0) return frame.FailZero("kulAddressLine");
  if (ObjectRefuses(frame, m_resultsAvailable, m_inputPresent, m_inputFromXml, status)) {
    return status;
  }
  if (HasRefusedControl(value, true)) return frame.FailIllegal8("kpksAddressLineValue", value);
  if (!EightBitEncoding(m_parameters)) return frame.Set(kErrEncodingSizeMismatch);
  return frame.Run([&] {
    m_inputTrace.AppendText("\r\n-> SetInputAddressLine\r\n\n");
    m_inputTrace.AppendText(name);
    m_inputTrace.AppendValue(value, static_cast<std::uint32_t>(std::strlen(value)),
                             InputCharset(m_parameters));
    QV_INPUT_ACCESS(m_parameters.Input.Encoding);
    bool replaced = false;
    // `replaced` starts as false and is read only after this call, so the status depends on what
    // the store reports for this one line.
    input.SetLine(name, value, line, &replaced);
    QV_MARK_INPUT();
    if (replaced) {
      m_inputTrace.AppendText(" QV_SC_WRN_INVALID_CHAR_SEQUENCES_REPLACED\r\n");
      return static_cast<std::int32_t>(kWarnInvalidSequencesReplaced);
    }
    return static_cast<std::int32_t>(kStatusOk);
  });
}

std::int32_t AddressObject::SetInputAddressLineW(const char* name, std::uint32_t line,
                                                 const QvWChar* value, std::uint32_t length) {
  ObjectFrame frame(*this, "AO:SetInputAddressLineW");
  std::int32_t status = 0;
  if (name == nullptr) return frame.FailNull("kpksAddressLineName");
  if (value == nullptr) return frame.FailNull("kpksAddressLineValue");
  if (IsOdd(value)) return frame.FailMisaligned("kpksAddressLineValue", value);
  if (line == 0) return frame.FailZero("kulAddressLine");
  if (ObjectRefuses(frame, m_resultsAvailable, m_inputPresent, m_inputFromXml, status)) {
    return status;
  }
  if (HasRefusedControl(value, length)) return frame.FailIllegal16("kpksAddressLineValue");
  CharsetCode charset = 0;
  if (!Utf16InputCharset(m_parameters.Input.Encoding, charset)) {
    m_inputTrace.AppendText(" QV_SC_ERR_ENCODING_SIZE_MISMATCH\r\n");
    return frame.Set(kErrEncodingSizeMismatch);
  }
  return frame.Run([&] {
    m_inputTrace.AppendText("\r\n-> SetInputAddressLineW\r\n\n");
    m_inputTrace.AppendText(name);
    char utf8[4097];
    ConvertToUtf8(m_allocator, value, length == 0xFFFFFFFFu ? CountUnits(value) : length, charset,
                  utf8);
    m_inputTrace.AppendValue(utf8, static_cast<std::uint32_t>(std::strlen(utf8)), kCharsetUtf8);
    QV_INPUT_ACCESS(kEncodingUtf8);
    input.SetLine(name, utf8, line, nullptr);
    QV_MARK_INPUT();
    return static_cast<std::int32_t>(kStatusOk);
  });
}

// Unlike the type of an element, the type of a code is required. No replacement warning exists
// here, since SetAddressCode is given no flag to report one.
std::int32_t AddressObject::SetInputAddressCode(const char* code, const char* type) {
  ObjectFrame frame(*this, "AO:SetInputAddressCode");
  std::int32_t status = 0;
  if (code == nullptr) return frame.FailNull("kpksAddressCode");
  if (type == nullptr) return frame.FailNull("kpksAddressCodeType");
  if (ObjectRefuses(frame, m_resultsAvailable, m_inputPresent, m_inputFromXml, status)) {
    return status;
  }
  if (HasRefusedControl(code, false)) return frame.FailIllegal8("kpksAddressCode", code);
  if (!EightBitEncoding(m_parameters)) return frame.Set(kErrEncodingSizeMismatch);
  return frame.Run([&] {
    m_inputTrace.AppendText("\r\n-> SetInputAddressCode\r\n\n");
    // Only the type is written to the trace, not the code itself.
    m_inputTrace.AppendText(type);
    QV_INPUT_ACCESS(m_parameters.Input.Encoding);
    // The code is stored before its type is looked up, so with an unknown type the new code stays,
    // the type keeps its earlier value and the call still returns kStatusOk.
    input.SetAddressCode(code);
    input.SetAddressCodeType(type, std::strlen(type));  // an unknown type changes nothing
    QV_MARK_INPUT();
    return static_cast<std::int32_t>(kStatusOk);
  });
}

// Converts the code alone; `type` is 8-bit in both forms and goes to the store as it is.
std::int32_t AddressObject::SetInputAddressCodeW(const QvWChar* code, const char* type,
                                                 std::uint32_t length) {
  ObjectFrame frame(*this, "AO:SetInputAddressCodeW");
  std::int32_t status = 0;
  if (code == nullptr) return frame.FailNull("kpksAddressCode");
  if (IsOdd(code)) return frame.FailMisaligned("kpksAddressCode", code);
  if (type == nullptr) return frame.FailNull("kpksAddressCodeType");
  if (ObjectRefuses(frame, m_resultsAvailable, m_inputPresent, m_inputFromXml, status)) {
    return status;
  }
  if (HasRefusedControl(code, length)) return frame.FailIllegal16("kpksAddressCode");
  CharsetCode charset = 0;
  if (!Utf16InputCharset(m_parameters.Input.Encoding, charset)) {
    m_inputTrace.AppendText(" QV_SC_ERR_ENCODING_SIZE_MISMATCH\r\n");
    return frame.Set(kErrEncodingSizeMismatch);
  }
  return frame.Run([&] {
    m_inputTrace.AppendText("\r\n-> SetInputAddressCodeW\r\n\n");
    m_inputTrace.AppendText(type);
    char utf8[4097];
    ConvertToUtf8(m_allocator, code, length == 0xFFFFFFFFu ? CountUnits(code) : length, charset,
                  utf8);
    QV_INPUT_ACCESS(kEncodingUtf8);
    input.SetAddressCode(utf8);
    input.SetAddressCodeType(type, std::strlen(type));
    QV_MARK_INPUT();
    return static_cast<std::int32_t>(kStatusOk);
  });
}

// Takes the whole address as one text, with neither name nor number. Too many lines give a
// warning, not an error: the input is already stored and marked by then.
std::int32_t AddressObject::SetInputAddressComplete(const char* value) {
  ObjectFrame frame(*this, "AO:SetInputAddressComplete");
  std::int32_t status = 0;
  if (value == nullptr) return frame.FailNull("kpksCompleteAddressValue");
  if (ObjectRefuses(frame, m_resultsAvailable, m_inputPresent, m_inputFromXml, status)) {
    return status;
  }
  if (HasRefusedControl(value, false)) return frame.FailIllegal8("kpksCompleteAddressValue", value);
  if (!EightBitEncoding(m_parameters)) return frame.Set(kErrEncodingSizeMismatch);
  return frame.Run([&] {
    m_inputTrace.AppendText("\r\n-> SetInputAddressComplete\r\n\n");
    m_inputTrace.AppendValue(value, static_cast<std::uint32_t>(std::strlen(value)),
                             InputCharset(m_parameters));
    QV_INPUT_ACCESS(m_parameters.Input.Encoding);
    input.SetAddressComplete(value);
    QV_MARK_INPUT();
    // Has to be asked of the same `input` object and after SetAddressComplete, as it concerns the
    // text just handed over.
    if (input.TooManyLines()) {
      m_inputTrace.AppendText(" QV_SC_WRN_ADDRESSCOMPLETE_TOO_MANY_LINES\r\n");
      return static_cast<std::int32_t>(kWarnTooManyLines);
    }
    return static_cast<std::int32_t>(kStatusOk);
  });
}

// Takes the same path as the 8-bit form once the text is UTF-8, the line warning included.
std::int32_t AddressObject::SetInputAddressCompleteW(const QvWChar* value, std::uint32_t length) {
  ObjectFrame frame(*this, "AO:SetInputAddressCompleteW");
  std::int32_t status = 0;
  if (value == nullptr) return frame.FailNull("kpksCompleteAddressValue");
  if (IsOdd(value)) return frame.FailMisaligned("kpksCompleteAddressValue", value);
  if (ObjectRefuses(frame, m_resultsAvailable, m_inputPresent, m_inputFromXml, status)) {
    return status;
  }
  if (HasRefusedControl(value, length)) return frame.FailIllegal16("kpksCompleteAddressValue");
  CharsetCode charset = 0;
  if (!Utf16InputCharset(m_parameters.Input.Encoding, charset)) {
    m_inputTrace.AppendText(" QV_SC_ERR_ENCODING_SIZE_MISMATCH\r\n");
    return frame.Set(kErrEncodingSizeMismatch);
  }
  return frame.Run([&] {
    m_inputTrace.AppendText("\r\n-> SetInputAddressCompleteW\r\n\n");
    char utf8[4097];
    ConvertToUtf8(m_allocator, value, length == 0xFFFFFFFFu ? CountUnits(value) : length, charset,
                  utf8);
    m_inputTrace.AppendValue(utf8, static_cast<std::uint32_t>(std::strlen(utf8)), kCharsetUtf8);
    QV_INPUT_ACCESS(kEncodingUtf8);
    input.SetAddressComplete(utf8);
    QV_MARK_INPUT();
    if (input.TooManyLines()) {
      m_inputTrace.AppendText(" QV_SC_WRN_ADDRESSCOMPLETE_TOO_MANY_LINES\r\n");
      return static_cast<std::int32_t>(kWarnTooManyLines);
    }
    return static_cast<std::int32_t>(kStatusOk);
  });
}

#undef QV_INPUT_ACCESS
#undef QV_MARK_INPUT

}  // namespace QV
