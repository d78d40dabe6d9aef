// Fuzz target of the Parameters document: any byte string is parsed into a
// scratch record against a default reference, and the record is written
// back in every encoding family. XMLException and InvalidParameterException
// are the only exceptions allowed; a crash, a hang or any other exception is
// a finding. A record read without error must read back from its own
// written text without error.

#include <cstddef>
#include <cstdint>
#include <string>

#include "QV_XMLParser/ParametersDocument.h"
#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  QV::Parameters reference;
  QV::Parameters target;
  QV::ParametersDocument document(QV::ZBRL::GetDefaultAllocator(), {&target, &reference});
  bool ok = false;
  try {
    document.Parse(text.c_str());
    ok = true;
  } catch (const QV::ZBRL::Exception::XMLException&) {
  } catch (const QV::ZBRL::Exception::InvalidParameterException&) {
  }

  for (std::int32_t encoding : {15, 6, 11, 18}) {
    QV::UniString out;
    QV::CharsetCode charset = 0;
    bool placeholder = false;
    document.Write(out, encoding, &charset, encoding % 3, &placeholder);
  }
  if (!ok) return 0;

  QV::UniString written;
  document.Write(written, 15, nullptr, 1, nullptr);
  const std::string again = QV::FuzzSupport::Latin1Bytes(written);
  QV::Parameters back;
  QV::ParametersDocument reader(QV::ZBRL::GetDefaultAllocator(), {&back, &back});
  reader.Parse(again.c_str());  // any exception here is a finding
  return 0;
}
