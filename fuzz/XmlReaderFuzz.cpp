// Fuzz target of the XML reader: any byte string is read node by node to
// the end or to the first XMLException. Every view the reader delivers must
// lie inside the text, and the error report of any code must be built
// without fault. Any other exception, a crash or a hang is a finding.

#include <cstddef>
#include <cstdint>
#include <string>

#include "QV_XMLParser/XmlReader.h"
#include "base/Exceptions.h"

namespace {

void CheckView(const std::string& text, const char* p, std::size_t n) {
  static const char* const kEmpty = "";
  if (n == 0) return;
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  if (p == kEmpty || p < begin || p > end || n > static_cast<std::size_t>(end - p)) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the error code reported at the end and the
  // charset of the line text; the rest is the document.
  const int code = data[0] % 32;
  const QV::CharsetCode charset = (data[0] >> 5) == 1 ? 9 : (data[0] >> 5) == 2 ? 34 : 4;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  QV::XmlReader reader;
  reader.sourceName = "Fuzz";
  reader.SetText(text.c_str());
  reader.charset = charset;
  try {
    while (reader.Next()) {
      CheckView(text, reader.name, reader.nameLength);
      CheckView(text, reader.text, reader.textLength);
      if (reader.attributeCount > QV::XmlReader::kMaxAttributes) __builtin_trap();
      for (std::uint32_t i = 0; i < reader.attributeCount; ++i) {
        CheckView(text, reader.attributeNames[i], reader.attributeNameLengths[i]);
        CheckView(text, reader.attributeValues[i], reader.attributeValueLengths[i]);
      }
    }
    reader.ReportError(static_cast<std::uint32_t>(data[0] % 3), code);
  } catch (const QV::ZBRL::Exception::XMLException& e) {
    if (e.GetLineNumber() == 0 || e.GetColumn() == 0) __builtin_trap();
  }
  return 0;
}
