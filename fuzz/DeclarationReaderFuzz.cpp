// Fuzzes the XML declaration reader of the UTF-16 calls with raw UTF-16
// bytes. The only exception allowed is XMLException; the output, when there
// is one, is a terminated UTF-8 text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "api/XmlDeclarationReader.h"
#include "base/Allocator.h"
#include "base/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint16_t> units(size / 2);
  if (!units.empty()) std::memcpy(units.data(), data, units.size() * 2);
  QV::ZBRL::GrowableBuffer<std::uint8_t> out(QV::ZBRL::GetDefaultAllocator(), 1);
  try {
    QV::ReadXmlDeclaration(QV::ZBRL::GetDefaultAllocator(), out, units.data(),
                           static_cast<std::uint32_t>(units.size()), "Fuzz");
    if (out.Count() == 0 || std::memchr(out.Items(), 0, out.Count()) == nullptr) __builtin_trap();
  } catch (const QV::ZBRL::Exception::XMLException&) {
  }
  return 0;
}
