// The engine reports: configuration, default parameters, enrichment support.

#include <cstring>

#include "lexicon/CountryRecognitionDictionary.h"
#include "QV_XMLParser/GetConfigDocument.h"
#include "QV_XMLParser/ParametersDocument.h"
#include "api/Engine.h"
#include "api/OperationFrame.h"

namespace QV {
namespace {

// Every locked report: -1300 without an engine, then the operation under
// GlobalMutex, with the exception rule once more as a safety net.
template <class Operation>
std::int32_t Locked(Operation&& operation) {
  // The lock is held for the whole operation, so the engine found here cannot be replaced by a
  // call that takes the same lock. An engine that exists but is not initialised is left to the
  // operation's own check. RunMapped gets no message buffer.
  GlobalLock lock;
  Engine* engine = EnginePointer.load(std::memory_order_acquire);
  if (engine == nullptr) return kErrNotInitialized;
  return RunMapped(nullptr, [&] { return operation(*engine); });
}

}  // namespace

// Serves all four settings reports: configReport picks the document, and Unit together with wide
// picks the character form. The document is first written to a UniString, then encoded into the
// caller's buffer, so nothing is encoded until the whole text exists.
template <class Unit>
std::int32_t Engine::WriteReport(bool configReport, Unit* buffer, std::uint32_t size,
                                 bool wide) {
  if (!IsInitialised()) return kErrNotInitialized;
  const char* logName = configReport ? "QV:GetConfigSettingsXML" : "QV:GetParametersSettingsXML";
  const char* sizeName =
      configReport ? "kulConfigXMLOutputBufferSize" : "kulParametersXMLOutputBufferSize";
  const char* bufferName =
      configReport ? "kpsConfigXMLOutputBuffer" : "kpsParametersXMLOutputBuffer";
  if (buffer == nullptr) {
    m_status = kErrNullPointer;
    return kErrNullPointer;
  }
  // These two answers leave m_status and m_message as they were, unlike the other buffer checks. A
  // wide size of 0 ends here too, so the message below is reached only by the 8-bit form.
  if (wide && IsOdd(buffer)) return kErrMisaligned;
  if (wide && size < 2) return kErrBufferTooSmall;
  if (size == 0) {
    FormatMessage(m_message, kMsgLessThanOne, sizeName, logName);
    m_status = kErrBufferTooSmall;
    return kErrBufferTooSmall;
  }
  m_message[0] = '\0';
  m_status = kStatusOk;
  // Emptied up front, so the caller finds an empty string if the report fails before any text is
  // encoded. This relies on the size check above.
  buffer[0] = 0;
  const std::int32_t status = RunMapped(
      m_message,
      [&]() -> std::int32_t {
        // The text and the documents draw on the global heap, which is there only after
        // initialisation, hence the first check of this method. A report can therefore fail for
        // lack of budget.
        UniString text(m_currentAllocator);
        // Write sets both from the configured encoding and BOM options; the charset then decides
        // how EncodeOutput converts the text.
        CharsetCode charset = 0;
        bool bom = false;
        if (configReport) {
          GetConfigDocument document(m_currentAllocator, m_config);
          document.Write(text, static_cast<std::uint32_t>(m_config.WriteXMLEncoding), charset,
                         static_cast<std::uint32_t>(m_config.WriteXMLBOM), bom);
        } else {
          ParametersDocument document(
              m_currentAllocator, ParametersBinding{&m_defaultParameters, &m_defaultParameters});
          document.Write(text, m_defaultParameters.WriteXMLEncoding, &charset,
                         m_defaultParameters.WriteXMLBOM, &bom);
        }
        const std::int32_t result =
            EncodeOutput(text, charset, buffer, size, wide, OutputKind::kXml, bufferName);
        // With a mismatch between encoding and buffer form, the buffer is handed back empty.
        if (result == kErrEncodingSizeMismatch) buffer[0] = 0;
        if (bom && !wide && size >= 4 && result != kErrEncodingSizeMismatch) {
          std::memcpy(buffer, "\xEF\xBB\xBF", 3);
        }
        return result;
      },
      [&] { buffer[0] = 0; });
  m_status = status;
  return status;
}

// The four entry points differ only in the two flags; the buffer type picks the template instance,
// and wide must agree with it.
std::int32_t Engine::GetConfigSettingsXML(char* buffer, std::uint32_t size) {
  return WriteReport(true, buffer, size, false);
}
std::int32_t Engine::GetConfigSettingsXMLW(QvWChar* buffer, std::uint32_t size) {
  return WriteReport(true, buffer, size, true);
}
std::int32_t Engine::GetParametersSettingsXML(char* buffer, std::uint32_t size) {
  return WriteReport(false, buffer, size, false);
}
std::int32_t Engine::GetParametersSettingsXMLW(QvWChar* buffer, std::uint32_t size) {
  return WriteReport(false, buffer, size, true);
}

// Steps 5 to 8 of both enrichment forms into an 8-bit buffer of `size`
// bytes: the country's certified support text in ISO-8859-1.
std::int32_t Engine::EnrichmentSupportText(const char* country, const char* type, char* buffer,
                                           std::uint32_t size) {
  // Resolves the country, checks the type, then searches the configured list. The three failures
  // share kErrParameter and are told apart only by the message. The caller stores the status.
  UniString code = UniString::ConstructFromText(country, kCharsetLatin1);
  const std::int32_t index = static_cast<std::int32_t>(FindDictionaryEntry(code));
  // Index 0 stands for a country that was not found, so it can never match a list entry below.
  if (index == 0) {
    std::strcpy(m_message, "Illegal CountryISO3 name");
    return kErrParameter;
  }
  // The comparison is exact, so "certified" in lower case is refused.
  if (std::strcmp(type, "CERTIFIED") != 0) {
    std::strcpy(m_message, "Illegal Type");
    return kErrParameter;
  }
  const EnrichmentSupportList& list = m_config.enrichmentSupport;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    // The first entry with this country and kind 0 is used; a later duplicate is never looked at.
    if (list[i].country != index || list[i].kind != 0) continue;
    std::uint32_t n = size;
    const int result = list[i].text.ExportLatin1(buffer, n);
    // Both cases still leave text in the buffer, so they are answered as warnings.
    // GetEnrichmentSupportInfoW depends on this when it decides whether to widen the text.
    if (result == kTextBufferTooSmall) return kWarnOutputCut;
    if (result == kTextReplaced) return kWarnCharactersReplaced;
    return kStatusOk;
  }
  std::strcpy(m_message, "Found no corresponding EnrichmentSupportInfo element");
  return kErrParameter;
}

// The checks of both enrichment forms: -1300, 1000, 1901 (with its message);
// then the status and message are cleared. Answers the first failure or 0.
std::int32_t Engine::EnrichmentSupportChecks(const char* country, const char* type,
                                             const void* buffer, std::uint32_t size,
                                             const char* logName) {
  // An uninitialised engine is answered without recording a status. When the checks pass, the
  // buffer is not null and holds at least one unit, which lets both callers write an empty string
  // at once.
  if (!IsInitialised()) return kErrNotInitialized;
  if (country == nullptr || type == nullptr || buffer == nullptr) {
    m_status = kErrNullPointer;
    return kErrNullPointer;
  }
  if (size == 0) {
    // The log name is that of the calling form, so the message names the function the host used.
    FormatMessage(m_message, kMsgLessThanOne, "ulEnrichmentSupportInfoValueOutputBufferSize",
                  logName);
    m_status = kErrBufferTooSmall;
    return kErrBufferTooSmall;
  }
  m_message[0] = '\0';
  m_status = kStatusOk;
  return kStatusOk;
}

std::int32_t Engine::GetEnrichmentSupportInfo(const char* country, const char* type,
                                              char* buffer, std::uint32_t size) {
  const std::int32_t failure =
      EnrichmentSupportChecks(country, type, buffer, size, "QV:GetEnrichmentSupportInfo");
  if (failure != kStatusOk) return failure;
  // Cleared before the lookup, so an unknown country or type leaves an empty string.
  buffer[0] = 0;
  const std::int32_t status = EnrichmentSupportText(country, type, buffer, size);
  m_status = status;
  return status;
}

std::int32_t Engine::GetEnrichmentSupportInfoW(const char* country, const char* type,
                                               QvWChar* buffer, std::uint32_t size) {
  const std::int32_t failure =
      EnrichmentSupportChecks(country, type, buffer, size, "QV:GetEnrichmentSupportInfoW");
  if (failure != kStatusOk) return failure;
  // Written as bytes, as is the text below, so the buffer need not be aligned; this form makes no
  // IsOdd check, unlike WriteReport.
  std::memset(buffer, 0, sizeof(QvWChar));
  // The whole 8-bit text is widened within the caller's size and
  // terminated; a longer text is cut (200).
  char text[kMessageBytes];
  // The caller's size in units serves as the byte limit of the 8-bit text, since each byte becomes
  // one unit. It is capped by the local array, so a larger buffer gains nothing beyond
  // kMessageBytes.
  const std::uint32_t bytes = size < sizeof text ? size : static_cast<std::uint32_t>(sizeof text);
  text[0] = '\0';
  std::int32_t status = EnrichmentSupportText(country, type, text, bytes);
  // Only these three statuses come with text; after any other the buffer stays empty.
  if (status == kStatusOk || status == kWarnOutputCut || status == kWarnCharactersReplaced) {
    const std::size_t n = std::strlen(text);
    // Runs up to and including the terminator: for "AB" it writes 3 units, 6 bytes in all.
    for (std::size_t i = 0; i <= n; ++i) {
      // The unsigned cast keeps Latin-1 characters above 127 right: 0xE9 becomes 0x00E9 rather
      // than a sign-extended 0xFFE9.
      const QvWChar unit = static_cast<unsigned char>(text[i]);
      std::memcpy(reinterpret_cast<unsigned char*>(buffer) + 2 * i, &unit, 2);
    }
    if (status == kStatusOk && size < n + 1) status = kWarnOutputCut;
  }
  m_status = status;
  return status;
}

// Without an engine the wrappers answer through Locked alone, and the buffer is not touched.
std::int32_t LockedGetConfigSettingsXML(char* buffer, std::uint32_t size) {
  return Locked([&](Engine& e) { return e.GetConfigSettingsXML(buffer, size); });
}
std::int32_t LockedGetConfigSettingsXMLW(QvWChar* buffer, std::uint32_t size) {
  return Locked([&](Engine& e) { return e.GetConfigSettingsXMLW(buffer, size); });
}
std::int32_t LockedGetParametersSettingsXML(char* buffer, std::uint32_t size) {
  return Locked([&](Engine& e) { return e.GetParametersSettingsXML(buffer, size); });
}
std::int32_t LockedGetParametersSettingsXMLW(QvWChar* buffer, std::uint32_t size) {
  return Locked([&](Engine& e) { return e.GetParametersSettingsXMLW(buffer, size); });
}
// The enrichment methods have no RunMapped of their own, so an exception in them is first mapped
// in Locked. It then skips their store to m_status, and no message is written for it.
std::int32_t LockedGetEnrichmentSupportInfo(const char* country, const char* type, char* buffer,
                                            std::uint32_t size) {
  return Locked([&](Engine& e) { return e.GetEnrichmentSupportInfo(country, type, buffer, size); });
}
std::int32_t LockedGetEnrichmentSupportInfoW(const char* country, const char* type,
                                             QvWChar* buffer, std::uint32_t size) {
  return Locked(
      [&](Engine& e) { return e.GetEnrichmentSupportInfoW(country, type, buffer, size); });
}

}  // namespace QV
