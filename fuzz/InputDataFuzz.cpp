// Fuzz target of the InputData document: the first byte chooses the input
// encoding, the delimiter and the byte-order-mark mode, the rest is parsed
// into a fresh input record and the record is written back. The only
// exceptions allowed are XMLException and the InvalidOperationException of
// contradictory input; every block taken from the address heap must come
// back once the record is gone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "QV_XMLParser/InputDataDocument.h"
#include "QV_XMLParser/InputElementStore.h"
#include "base/Exceptions.h"
#include "base/MemoryRegion.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // UTF-8, ISO-8859-1, UTF-16, WINDOWS-1252 in the encoding names.
  static constexpr std::uint32_t kEncodings[4] = {6, 15, 11, 18};
  const std::uint8_t options = data[0];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  constexpr std::uint64_t kHeap = 64u << 20;
  static std::unique_ptr<std::uint64_t[]> buffer(new std::uint64_t[kHeap / 8]);
  QV::ZBRL::MemoryRegion heap =
      QV::ZBRL::MemoryRegion::ConstructOnBuffer(buffer.get(), kHeap, "Address object");
  {
    auto record = std::make_unique<QV::AddressRecord>(&heap);
    QV::InputAccess input(&heap, *record, kEncodings[options & 3], (options >> 2) & 7);
    QV::InputDataDocument document(&heap, input);
    try {
      document.Parse(text.c_str());
    } catch (const QV::ZBRL::Exception::XMLException&) {
    } catch (const QV::ZBRL::Exception::InvalidOperationException&) {
    }
    if (input.LineCount(QV::kInputFormattedAddressLine) > QV::kMaxFormattedLines) {
      __builtin_trap();
    }
    QV::UniString out(&heap);
    QV::CharsetCode charset = 0;
    bool bom = false;
    document.Write(out, charset, (options >> 5) & 3, bom);
    if (out.IsEmpty()) __builtin_trap();
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
