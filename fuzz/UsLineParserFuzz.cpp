// Fuzz target of the US line parser and the plain US finishing step: the
// first bytes choose the switches (CertifiedMode, RunDepth, the delimiter,
// the step code) and which input fields and line slots the rest fills; the
// texts (Latin-1 bytes, up to 255 each) go through the entry, the
// classifier, the element input, the last line, the delivery-line driver,
// the dispatcher, the result writer and the status writers. No
// exception but a refused block may leave, no access may fall outside a
// buffer, the status string must be 20 digits, and every block taken from
// the heap must come back.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/MemoryRegion.h"
#include "fuzz/FuzzSupport.h"
#include "model/AddressRecord.h"
#include "usa/CassProcessor.h"
#include "usa/CassResultWriter.h"
#include "usa/CassSteps.h"
#include "usa/EmbeddedTables.h"
#include "usa/UsLineParser.h"

namespace {

using namespace QV;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The texts of the input, split at 0 bytes, each cut to 255 bytes.
std::vector<std::string> Texts(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> texts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      texts.emplace_back();
    } else if (texts.back().size() < 255) {
      texts.back().push_back(static_cast<char>(data[i]));
    }
  }
  return texts;
}

void Run(ZBRL::Allocator* heap, const EmbeddedTables* const* tables, const std::uint8_t* params,
         const std::vector<std::string>& texts) {
  void* storage = ZBRL::Allocate(heap, sizeof(CassProcessor));
  CassProcessor* p = CassProcessor::Construct(storage, heap, 1 + params[0] % 3);
  try {
    p->CertifiedMode = params[1] & 1;
    p->RunDepth = (params[1] >> 1) & 1;
    p->StandardizeInvalid = (params[1] >> 2) & 1;
    p->Input.LineDelimiter = SelectDelimiter1(params[2] % 9);
    CassInputFields& in = p->Input;
    ByteString* fields[] = {&in.Organization, &in.Organization2, &in.Contact, &in.DeliveryLine,
                            &in.DeliveryLine2, &in.Urbanization, &in.LastLine, &in.City,
                            &in.State, &in.Zip, &in.Zip4, &in.HouseNumber,
                            &in.SecondaryNumber, &in.UnitType1, &in.UnitNumber1,
                            &in.UnitType2, &in.UnitNumber2, &in.UnitType3, &in.UnitNumber3,
                            &in.Building, &in.DeliveryServiceType, &in.DeliveryServiceNumber,
                            &in.DeliveryExtra};
    constexpr std::size_t kFields = sizeof fields / sizeof fields[0];
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const std::uint8_t target = params[3 + k % 4] + static_cast<std::uint8_t>(k);
      ByteString text(heap, texts[k].c_str());
      if (target % 2 == 0) {
        in.Lines.Lines[1 + (target / 2) % 9].Assign(text);
      } else {
        fields[(target / 2) % kFields]->Assign(text);
      }
    }
    if (params[7] & 1) in.Parts.StreetName.SetCString(texts.front().c_str());
    UsLookupContext context;
    context.Init(heap, tables);
    ParseUsAddressLines(context, *p);
    const std::int32_t codes[] = {0, 1, 102, 192, 224, 90};
    DispatchCassStep(tables, *p, 0, codes[params[8] % 6]);
    AddressRecord input(heap), result(heap);
    UsResultSettings settings;
    settings.formatType = params[9] % 6;
    WriteCassResult(heap, *p, 0, input, result, settings);
    char digits[21] = {};
    const bool validated = (params[9] & 0x80) != 0;
    WriteElementInputStatus(heap, *p, 0, validated, digits);
    Check(std::strlen(digits) == 20);
    char resultDigits[21] = {};
    WriteElementResultStatus(heap, *p, 0, validated, resultDigits);
    Check(std::strlen(resultDigits) == 20);
    char code[3] = {};
    WriteProcessStatus(heap, *p, 0, validated, code, resultDigits);
    Check(MailabilityScore(heap, *p, 0, validated, code) <= 5);
    WriteElementRelevance(heap, *p, 0, validated, resultDigits, (params[9] & 0x40) != 0);
    Check(std::strlen(resultDigits) == 20);
  } catch (const ZBRL::Exception::OutOfMemoryException&) {
  }
  CassProcessor::Destruct({heap, p});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kParams = 10;
  if (size < kParams) return 0;
  // The built-in tables once, on the default allocator (the fresh region
  // below is reused by every input).
  static EmbeddedTables tables(ZBRL::GetDefaultAllocator());
  static const EmbeddedTables* pointer = &tables;
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("us line parser");
  Run(&heap, &pointer, data, Texts(data + kParams, size - kParams));
  Check(!heap.IsInUse());
  return 0;
}
