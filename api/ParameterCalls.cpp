// The address object's Parameters calls: set from a document, read back.

#include <cstring>

#include "QV_XMLParser/ParametersDocument.h"
#include "api/AddressObject.h"
#include "api/OperationFrame.h"
#include "api/XmlDeclarationReader.h"
#include "base/FileContents.h"
#include "base/GrowableBuffer.h"

namespace QV {
namespace {

using ByteBuffer = ZBRL::GrowableBuffer<std::uint8_t>;

}  // namespace

// The shared body of both set forms: `parse` reads the text given (8-bit or
// converted) into the working copy.
template <class ParseText>
static std::int32_t SetParameters(ObjectFrame& frame, AddressObject& object,
                                  const Parameters& defaults, std::uint32_t limit,
                                  bool textGiven, const char* fileName, ZBRL::TraceBuffer& trace,
                                  Parameters& target, ResultFormatContext& context,
                                  ParseText&& parseText) {
  // The parse works on a local copy and `target` is written only near the end, so a throw while
  // parsing or an unreadable file leaves the object's parameters as they were.
  return frame.Run([&]() -> std::int32_t {
    // Every call starts from the engine defaults.
    Parameters working;
    // A setting made by an earlier call does not carry over into this one. With neither text nor
    // file given nothing is parsed, and the call puts the defaults back, still subject to the
    // result limit below.
    CopyParameters(working, defaults);
    ParametersDocument document(object.GetAllocator(), ParametersBinding{&working, &defaults});
    if (textGiven) {
      parseText(document);
    } else if (fileName != nullptr) {
      trace.AppendText("  From File\r\n\n");
      ByteBuffer bytes(object.GetAllocator(), 1);
      if (!ZBRL::ReadWholeFile(bytes, object.GetAllocator(), fileName)) {
        FormatMessage(frame.Message(), kMsgFileOpen, fileName);
        return kErrFile;
      }
      document.Parse(reinterpret_cast<const char*>(bytes.Items()));
    }
    std::int32_t status = kStatusOk;
    // The cast makes a negative count very large, so it is caught by the same test: with a limit
    // of 100, both 250 and -1 (read as 4294967295) become 100.
    if (static_cast<std::uint32_t>(working.Result.MaxResultCount) > limit) {
      FormatMessage(frame.Message(), kMsgMaxResultCount,
                    static_cast<unsigned>(working.Result.MaxResultCount), limit, limit);
      working.Result.MaxResultCount = static_cast<std::int32_t>(limit);
      // This is a warning rather than a failure: the reduced count and all other settings read
      // still take effect below.
      status = kWarnMaxResultCountReduced;
    }
    CopyParameters(target, working);
    // The format context is fed from `target`, so this has to follow the copy above.
    context.ApplyParameters(target, 0);
    return status;
  });
}

std::int32_t AddressObject::SetParametersXML(const char* xml, const char* fileName) {
  ObjectFrame frame(*this, "AO:SetParametersXML");
  if (xml != nullptr && fileName != nullptr) return frame.Set(kErrTwoXmls);
  // Both refusals come before the trace is reset, so a refused call leaves the previous trace and
  // parameters in place.
  if (m_resultsAvailable) return frame.FailNotModifiable();
  m_parametersTrace.Reset();
  m_parametersTrace.AppendText("\r\n-> SetParametersXML\r\n\n");
  return SetParameters(frame, *this, *m_defaultParameters, m_maxResultCount, xml != nullptr,
                       fileName, m_parametersTrace, m_parameters, m_formatContext,
                       [&](ParametersDocument& document) {
                         // Traced ahead of the parse, so the text is on record even when parsing
                         // throws. `strlen` needs `xml` to be zero-terminated.
                         m_parametersTrace.AppendValue(
                             xml, static_cast<std::uint32_t>(std::strlen(xml)), kCharsetLatin1);
                         document.Parse(xml);
                       });
}

std::int32_t AddressObject::SetParametersXMLW(const QvWChar* xml, std::uint32_t length,
                                              const char* fileName) {
  ObjectFrame frame(*this, "AO:SetParametersXMLW");
  // The address is tested before any unit is read through it.
  if (xml != nullptr && IsOdd(xml)) return frame.FailMisaligned("kpksParametersXML", xml);
  if (xml != nullptr && fileName != nullptr) return frame.Set(kErrTwoXmls);
  if (m_resultsAvailable) return frame.FailNotModifiable();
  m_parametersTrace.Reset();
  m_parametersTrace.AppendText("\r\n-> SetParametersXMLW\r\n\n");
  return SetParameters(frame, *this, *m_defaultParameters, m_maxResultCount, xml != nullptr,
                       fileName, m_parametersTrace, m_parameters, m_formatContext,
                       [&](ParametersDocument& document) {
                         // A length of 0xFFFFFFFF asks for the units to be counted here. This body
                         // runs only when `xml` is not null, so the count never meets a null
                         // pointer.
                         const std::uint32_t n = length == 0xFFFFFFFFu ? CountUnits(xml) : length;
                         // The trace takes bytes, not units: 10 units are passed as 20.
                         m_parametersTrace.AppendValue(xml, n * 2u, kCharsetUtf16);
                         ByteBuffer bytes(m_allocator, 1);
                         // Converts the UTF-16 text to bytes, so that the same 8-bit `Parse`
                         // serves both set forms.
                         ReadXmlDeclaration(m_allocator, bytes, xml, n, "Parameters");
                         document.Parse(reinterpret_cast<const char*>(bytes.Items()));
                       });
}

// Shared body of both get forms: writes the current parameters as XML text, then encodes it into
// the caller's buffer. `wide` must agree with `Buffer`, as it selects the alignment check and the
// encoding.
template <class Buffer>
static std::int32_t WriteParametersInto(ObjectFrame& frame, AddressObject& object, Buffer* buffer,
                                  std::uint32_t size, bool wide) {
  if (buffer == nullptr) return frame.FailNull("kpsParametersXMLOutputBuffer");
  if (wide && IsOdd(buffer)) return frame.FailMisaligned("kpsParametersXMLOutputBuffer", buffer);
  // Has to precede the write of `buffer[0]`, which needs room for one unit.
  if (size == 0) return frame.FailSizeZero("kulParametersXMLOutputBufferSize");
  buffer[0] = 0;
  bool cut = false;
  return frame.Run(
      [&]() -> std::int32_t {
        Parameters& parameters = const_cast<Parameters&>(object.GetParameters());
        ParametersDocument document(object.GetAllocator(),
                                    ParametersBinding{&parameters, &parameters});
        UniString text(object.GetAllocator());
        CharsetCode charset = 0;
        bool bom = false;
        // `charset` and `bom` are filled in here and steer the encoding below.
        document.Write(text, parameters.WriteXMLEncoding, &charset, parameters.WriteXMLBOM, &bom);
        try {
          const std::int32_t status = EncodeOutput(text, charset, buffer, size, wide,
                                                   OutputKind::kXml,
                                                   "kpsParametersXMLOutputBuffer");
          // This error arrives as a status, not an exception, so the buffer is emptied here.
          if (status == kErrEncodingSizeMismatch) buffer[0] = 0;
          // The mark takes bytes 0 to 2, so 4 is the smallest buffer size that gets one; the wide
          // form gets none.
          if (bom && !wide && size > 3) std::memcpy(buffer, "\xEF\xBB\xBF", 3);
          return status;
        } catch (...) {
          cut = true;  // the buffer keeps the text as far as it fitted
          throw;
        }
      },
      [&] {
        // `cut` is still false when the failure came before encoding began, and the caller then
        // gets an empty string.
        if (!cut) buffer[0] = 0;
      });
}

std::int32_t AddressObject::GetParametersXML(char* buffer, std::uint32_t size) {
  ObjectFrame frame(*this, "AO:GetParametersXML");
  return WriteParametersInto(frame, *this, buffer, size, false);
}

std::int32_t AddressObject::GetParametersXMLW(QvWChar* buffer, std::uint32_t size) {
  ObjectFrame frame(*this, "AO:GetParametersXMLW");
  return WriteParametersInto(frame, *this, buffer, size, true);
}

}  // namespace QV
