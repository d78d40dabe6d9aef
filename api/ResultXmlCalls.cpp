// The address object's result XML calls.

#include <cstring>

#include "QV_XMLParser/ResultAccess.h"
#include "QV_XMLParser/ResultDocument.h"
#include "api/AddressObject.h"
#include "api/OperationFrame.h"

namespace QV {

void AddressObject::WriteResultDocument(UniString& out, CharsetCode& charset, bool& bomFlag) {
  ResultAccess access(m_results, m_inputRecord, m_parameters, m_formatContext);
  ResultDocument document(m_allocator, access);
  const char* status =
      m_formatContext.ReportedProcessStatus(m_results, m_inputRecord, m_processStatus);
  document.Write(status, m_countOverflow, out, charset,
                 static_cast<std::uint32_t>(m_parameters.Result.WriteXMLBOM), bomFlag);
}

template <class Unit>
static std::int32_t GetResultXmlInto(ObjectFrame& frame, AddressObject& object,
                                     bool resultsAvailable, Unit* buffer, std::uint32_t size,
                                     bool wide,
                                     void (AddressObject::*write)(UniString&, CharsetCode&,
                                                                  bool&)) {
  if (buffer == nullptr) return frame.FailNull("kpsOutputBuffer");
  if (wide && IsOdd(buffer)) return frame.FailMisaligned("kpsOutputBuffer", buffer);
  if (size == 0) return frame.FailSizeZero("kulOutputBufferSize");
  if (!resultsAvailable) return frame.FailNoResult();
  return frame.Run(
      [&]() -> std::int32_t {
        UniString text(object.GetAllocator());
        CharsetCode charset = 0;
        bool bom = false;
        (object.*write)(text, charset, bom);
        if (CharsetUnitWidth(charset) != (wide ? 2u : 1u)) return kErrEncodingSizeMismatch;
        buffer[0] = 0;
        const std::int32_t status =
            EncodeOutput(text, charset, buffer, size, wide, OutputKind::kXml, "kpsOutputBuffer");
        if (bom && !wide && size > 3) std::memcpy(buffer, "\xEF\xBB\xBF", 3);
        return status;
      },
      [&] { buffer[0] = 0; });
}

std::int32_t AddressObject::GetResultXML(char* buffer, std::uint32_t size) {
  ObjectFrame frame(*this, "AO:GetResultXML");
  return GetResultXmlInto(frame, *this, m_resultsAvailable, buffer, size, false,
                          &AddressObject::WriteResultDocument);
}

std::int32_t AddressObject::GetResultXMLW(QvWChar* buffer, std::uint32_t size) {
  ObjectFrame frame(*this, "AO:GetResultXMLW");
  return GetResultXmlInto(frame, *this, m_resultsAvailable, buffer, size, true,
                          &AddressObject::WriteResultDocument);
}

std::int32_t AddressObject::GetResultXMLWWithCallBack(void* object, ResultXmlCallback callback) {
  ObjectFrame frame(*this, "AO:GetResultXMLWWithCallBack");
  if (object == nullptr) return frame.FailNull("poObject");
  if (callback == nullptr) return frame.FailNull("pfCallBackFunction");
  if (!m_resultsAvailable) return frame.FailNoResult();
  static const QvWChar kEmpty[1] = {0};
  bool called = false;
  return frame.Run(
      [&]() -> std::int32_t {
        UniString text(m_allocator);
        CharsetCode charset = 0;
        bool bom = false;
        WriteResultDocument(text, charset, bom);
        if (CharsetUnitWidth(charset) != 2) {
          called = true;
          callback(object, kEmpty, 0);
          return kErrEncodingSizeMismatch;
        }
        called = true;
        callback(object, reinterpret_cast<const QvWChar*>(text.GetUnits()),
                 text.GetUnitLength());
        return kStatusOk;
      },
      [&] {
        if (!called) callback(object, kEmpty, 0);
      });
}

}  // namespace QV
