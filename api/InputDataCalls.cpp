// The address object's InputData document calls.

#include <cstring>

#include "QV_XMLParser/InputDataDocument.h"
#include "QV_XMLParser/InputElementStore.h"
#include "QV_XMLParser/NameTable.h"
#include "api/AddressObject.h"
#include "api/OperationFrame.h"
#include "api/XmlDeclarationReader.h"
#include "base/GrowableBuffer.h"

namespace QV {
namespace {

// Moves the input record in and out of its InputData XML form. Both setters validate first, then
// clear the record inside frame.Run and pass byte text to ReadInputData; the wide setter converts
// its text to UTF-8 beforehand. Both getters share GetInputData, which writes the document to a
// UniString and encodes that into the caller's buffer. m_inputPresent and m_inputFromXml link the
// calls: input that came from XML may be replaced by another document, input set directly may not.
constexpr std::uint32_t kInputChangedMark = 0x80000000u;

// The charset an 8-bit document's own XML declaration names; false when it
// has no declaration, no encoding attribute or an unknown name.
bool DeclaredCharset(const char* xml, CharsetCode& code) {
  const char* p = xml;
  // strncmp stops at a terminator, so a text shorter than the mark is not read past its end.
  if (std::strncmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
  if (std::strncmp(p, "<?xml", 5) != 0) return false;
  const char* end = std::strstr(p, "?>");
  if (end == nullptr) return false;
  const char* e = std::strstr(p, "encoding");
  // A match beyond the closing "?>" belongs to the document body, not the declaration.
  if (e == nullptr || e > end) return false;
  // Skips the 8 letters of "encoding". For encoding = 'UTF-8' the scan then passes the blanks and
  // the equals sign, takes the single quote as delimiter and looks up the 5 characters before the
  // next one.
  e += 8;
  while (e < end && static_cast<unsigned char>(*e) <= 0x20) ++e;
  if (e >= end || *e != '=') return false;
  ++e;
  while (e < end && static_cast<unsigned char>(*e) <= 0x20) ++e;
  if (e >= end || (*e != '"' && *e != '\'')) return false;
  const char quote = *e++;
  // The search is bounded by the end of the declaration, so an unclosed quote cannot pick up one
  // from the body.
  const char* close = static_cast<const char*>(std::memchr(e, quote, end - e));
  if (close == nullptr) return false;
  return LookupCharsetName(e, static_cast<std::size_t>(close - e), &code);
}

}  // namespace

// Parses the text into m_inputRecord through InputAccess. The presence flags are set only after
// Parse returns, so an exception from it leaves m_inputPresent false, as the setters put it.
std::int32_t AddressObject::ReadInputData(const char* text, std::uint32_t encoding,
                                          bool traceText) {
  InputAccess input(m_allocator, m_inputRecord, encoding,
                    static_cast<std::uint32_t>(m_parameters.Input.FormatDelimiter));
  InputDataDocument document(m_allocator, input);
  document.Parse(text);
  // The wide setter passes false because it has already traced the caller's own UTF-16 text.
  if (traceText) {
    m_inputTrace.AppendValue(text, static_cast<std::uint32_t>(std::strlen(text)), kCharsetLatin1);
  }
  // Assigned, not OR-ed: whatever bits the field held before, only the mark remains.
  m_inputRecord.elementPresence = kInputChangedMark;
  m_inputPresent = true;
  m_inputFromXml = true;
  // This is a warning, not a failure: the input is already marked present and stays set.
  if (input.TooManyLines()) {
    m_inputTrace.AppendText(" QV_SC_WRN_ADDRESSCOMPLETE_TOO_MANY_LINES\r\n\n");
    return kWarnTooManyLines;
  }
  return kStatusOk;
}

std::int32_t AddressObject::SetInputDataXML(const char* xml) {
  ObjectFrame frame(*this, "AO:SetInputDataXML");
  if (xml == nullptr) return frame.FailNull("kpksInputDataXML");
  if (m_resultsAvailable) return frame.FailNotModifiable();
  if (m_inputPresent && !m_inputFromXml) return frame.FailSetDirectly();
  m_inputTrace.AppendText("\r\n-> SetInputDataXML\r\n\n");
  return frame.Run([&]() -> std::int32_t {
    // Clearing waits until the checks above have passed, so a call they reject keeps the earlier
    // input.
    m_inputRecord.Clear();
    m_inputRecord.ResetResultFields();
    m_inputPresent = false;
    // 8-bit text cannot carry a document in a 2-byte encoding.
    CharsetCode declared = 0;
    // A missing declaration or unknown charset name passes this test and is read under
    // Input.Encoding. On a mismatch the record stays cleared and no input is present.
    if (DeclaredCharset(xml, declared) && CharsetUnitWidth(declared) != 1) {
      return kErrEncodingSizeMismatch;
    }
    return ReadInputData(xml, static_cast<std::uint32_t>(m_parameters.Input.Encoding), true);
  });
}

std::int32_t AddressObject::SetInputDataXMLW(const QvWChar* xml, std::uint32_t length) {
  ObjectFrame frame(*this, "AO:SetInputDataXMLW");
  if (xml == nullptr) return frame.FailNull("kpksInputDataXML");
  if (IsOdd(xml)) return frame.FailMisaligned("kpksInputDataXML", xml);
  if (m_resultsAvailable) return frame.FailNotModifiable();
  if (m_inputPresent && !m_inputFromXml) return frame.FailSetDirectly();
  m_inputTrace.AppendText("\r\n-> SetInputDataXMLW\r\n\n");
  return frame.Run([&]() -> std::int32_t {
    m_inputRecord.Clear();
    m_inputRecord.ResetResultFields();
    m_inputPresent = false;
    // 0xFFFFFFFF asks for the length to be counted. The length is in 16-bit units, hence the
    // doubling for the trace's byte count.
    const std::uint32_t n = length == 0xFFFFFFFFu ? CountUnits(xml) : length;
    m_inputTrace.AppendValue(xml, n * 2u, kCharsetUtf16);
    ZBRL::GrowableBuffer<std::uint8_t> bytes(m_allocator, 1);
    ReadXmlDeclaration(m_allocator, bytes, xml, n, "InputData");
    // The converted bytes are UTF-8, so the Input.Encoding parameter is not used here.
    return ReadInputData(reinterpret_cast<const char*>(bytes.Items()), kEncodingUtf8, false);
  });
}

// Serves both character widths. The order of the checks matters: the buffer must be non-null,
// aligned and at least one unit long before buffer[0] is cleared.
template <class Buffer>
static std::int32_t GetInputData(ObjectFrame& frame, AddressObject& object,
                                 AddressRecord& record, const Parameters& parameters,
                                 Buffer* buffer, std::uint32_t size, bool wide) {
  if (buffer == nullptr) return frame.FailNull("kpksXMLInputDataOutputBuffer");
  if (wide && IsOdd(buffer)) return frame.FailMisaligned("kpksXMLInputDataOutputBuffer", buffer);
  if (size == 0) return frame.FailSizeZero("kulXMLInputDataBufferSize");
  buffer[0] = 0;
  return frame.Run(
      [&]() -> std::int32_t {
        InputAccess input(object.GetAllocator(), record,
                          static_cast<std::uint32_t>(parameters.Input.Encoding),
                          static_cast<std::uint32_t>(parameters.Input.FormatDelimiter));
        InputDataDocument document(object.GetAllocator(), input);
        UniString text(object.GetAllocator());
        CharsetCode charset = 0;
        bool bom = false;
        document.Write(text, charset, static_cast<std::uint32_t>(parameters.Input.WriteXMLBOM),
                       bom);
        const std::int32_t status = EncodeOutput(text, charset, buffer, size, wide,
                                                 OutputKind::kXml,
                                                 "kpksXMLInputDataOutputBuffer");
        if (status == kErrEncodingSizeMismatch) buffer[0] = 0;
        // The UTF-8 mark takes three bytes, so an 8-bit buffer needs at least four to get it; wide
        // output never does.
        if (bom && !wide && size > 3 && status != kErrEncodingSizeMismatch) {
          std::memcpy(buffer, "\xEF\xBB\xBF", 3);
        }
        return status;
      },
      [&] {
        if (!wide) buffer[0] = 0;
      });
}

std::int32_t AddressObject::GetInputDataXML(char* buffer, std::uint32_t size) {
  ObjectFrame frame(*this, "AO:GetInputDataXML");
  return GetInputData(frame, *this, m_inputRecord, m_parameters, buffer, size, false);
}

std::int32_t AddressObject::GetInputDataXMLW(QvWChar* buffer, std::uint32_t size) {
  ObjectFrame frame(*this, "AO:GetInputDataXMLW");
  return GetInputData(frame, *this, m_inputRecord, m_parameters, buffer, size, true);
}

}  // namespace QV
