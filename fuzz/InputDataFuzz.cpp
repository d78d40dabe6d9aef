// Fuzz target of the InputData document: the first byte chooses the input
// encoding, the delimiter and the byte-order-mark mode, the rest is parsed
// into a fresh input record and the record is written back. The only
// exceptions allowed are XMLException and the InvalidOperationException of
// contradictory input; every block taken from the address heap must come
// back once the record is gone.
//
// A record read without error is then written as ISO-8859-1 and read back,
// twice: the second writing must read back to exactly the same text. (The
// first round may lose what the written form cannot carry: values of blanks
// only read back empty, and the fixed writing order can put a Contact name
// part before the GENDER that allowed it, or leave an AddressElements with
// only empty items; those reads fail with errors 2 or 7 and end the check.)

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "QV_XMLParser/InputDataDocument.h"
#include "QV_XMLParser/InputElementStore.h"
#include "QV_XMLParser/XmlReader.h"
#include "QV_XMLParser/XmlWriter.h"
#include "base/Exceptions.h"
#include "base/MemoryRegion.h"
#include "fuzz/FuzzSupport.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace {

constexpr std::uint32_t kLatin1 = 15;  // ISO-8859-1 in the encoding names

// The record written as ISO-8859-1, as bytes.
std::string WriteLatin1(QV::ZBRL::Allocator* heap, QV::AddressRecord& record,
                        std::uint32_t delimiter) {
  QV::InputAccess input(heap, record, kLatin1, delimiter);
  QV::InputDataDocument document(heap, input);
  QV::UniString out(heap);
  QV::CharsetCode charset = 0;
  bool bom = false;
  document.Write(out, charset, QV::kBomNever, bom);
  return QV::FuzzSupport::Latin1Bytes(out);
}

// Reads `text` into `record`; false when the read fails in one of the ways
// a written text may (see above). Any other failure is a finding.
bool ReadBack(QV::ZBRL::Allocator* heap, QV::AddressRecord& record, std::uint32_t delimiter,
              const std::string& text) {
  QV::InputAccess input(heap, record, kLatin1, delimiter);
  QV::InputDataDocument document(heap, input);
  try {
    document.Parse(text.c_str());
  } catch (const QV::ZBRL::Exception::XMLException& e) {
    const std::string message = e.GetErrorMessage();
    if (message != QV::XmlReader::ErrorMessage(QV::kXmlErrorElementNotAllowed) &&
        message != QV::XmlReader::ErrorMessage(QV::kXmlErrorInvalidCombination)) {
      __builtin_trap();
    }
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // UTF-8, ISO-8859-1, UTF-16, WINDOWS-1252 in the encoding names.
  static constexpr std::uint32_t kEncodings[4] = {6, 15, 11, 18};
  const std::uint8_t options = data[0];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  QV::ZBRL::MemoryRegion heap = QV::FuzzSupport::FreshHeap("Address object");
  {
    auto record = std::make_unique<QV::AddressRecord>(&heap);
    QV::InputAccess input(&heap, *record, kEncodings[options & 3], (options >> 2) & 7);
    QV::InputDataDocument document(&heap, input);
    bool read = false;
    try {
      document.Parse(text.c_str());
      read = true;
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

    if (read) {
      const std::uint32_t delimiter = input.Delimiter();
      const std::string first = WriteLatin1(&heap, *record, delimiter);
      auto second = std::make_unique<QV::AddressRecord>(&heap);
      if (ReadBack(&heap, *second, delimiter, first)) {
        const std::string written = WriteLatin1(&heap, *second, delimiter);
        auto third = std::make_unique<QV::AddressRecord>(&heap);
        if (ReadBack(&heap, *third, delimiter, written) &&
            WriteLatin1(&heap, *third, delimiter) != written) {
          __builtin_trap();
        }
      }
    }
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
