// Fuzz target: the New Zealand certified processor over hostile input and
// reference data. The input is split at its first three zero bytes into
// address-index texts ("\n" between candidates), locality-index texts, the
// input fields ("|" between street name, street type, house number,
// postcode, locality, suburb, delivery type, delivery number, rural-delivery
// number, unit number) and damage bytes. A first processor loads the input
// and gives every lookup key it can build; an "NZL5C1.MD" is written with
// the locality texts under keys 0-2 (and the town-list key "$TCT") and the
// address texts under keys 3-15; the damage bytes (a two-byte offset past
// the header, then bytes) overwrite the laid-out file; then a processor runs
// over it with SendRight on. Nothing may crash or read outside a table:
// a damaged file raises AssertException or FileException; otherwise exactly
// one result with a known process status is written and every block goes
// back.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "processors/countries/nzl/NzlProcessor.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/NzlReferenceFileWriter.h"

namespace {

using namespace QV;

std::vector<std::string> Split(const std::string& text, char at, std::size_t atLeast) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == at) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  if (parts.size() < atLeast) parts.resize(atLeast);
  return parts;
}

UniString Text(ZBRL::Allocator* allocator, const std::string& text) {
  UniString s(allocator);
  s.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
  return s;
}

struct Lists {
  explicit Lists(ZBRL::Allocator* a) : allocator(a) {}
  const ElementItemList& One(const std::string& text) {
    lists.emplace_back(
        new ElementItemList(allocator, Text(allocator, text), 0, 0, UniString(allocator)));
    return *lists.back();
  }
  ~Lists() {
    for (ElementItemList* l : lists) delete l;
  }
  ZBRL::Allocator* allocator;
  std::vector<ElementItemList*> lists;
};

void FillInput(AddressRecord& r, const std::vector<std::string>& f, Lists& lists) {
  if (!f[0].empty() || !f[2].empty()) {
    const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
    r.SetStreetElementList(s, 2, lists.One(f[0]));
    r.SetStreetElementList(s, 4, lists.One(f[1]));
    r.SetStreetPartElementList(s, r.AddStreetPart(s, 0, 0), 0, lists.One(f[2]));
  }
  if (!f[3].empty()) r.SetPostalCodeElementList(r.AddPostalCodeEntry(0x1), 3, lists.One(f[3]));
  if (!f[4].empty()) r.SetLocalityElementList(r.AddLocalityEntry(0x1), 1, lists.One(f[4]));
  if (!f[5].empty()) r.SetLocalityElementList(r.AddLocalityEntry(0x2), 1, lists.One(f[5]));
  if (!f[6].empty() || !f[7].empty()) {
    const std::uint64_t d = r.AddDeliveryServiceEntry(0x1);
    r.SetDeliveryServiceElementList(d, 1, lists.One(f[6]));
    r.SetDeliveryServiceElementList(d, 5, lists.One(f[7]));
  }
  if (!f[8].empty()) {
    const std::uint64_t d = r.AddDeliveryServiceEntry(0x200000);
    r.SetDeliveryServiceElementList(d, 1, lists.One("RD"));
    r.SetDeliveryServiceElementList(d, 5, lists.One(f[8]));
  }
  if (!f[9].empty()) {
    const std::uint64_t s = r.AddSubBuildingEntry(0x0, 0, 0);
    r.SetSubBuildingElementList(s, 4, lists.One(f[9]));
  }
}

void RunOnce(const std::vector<std::string>& parts) {
  ZBRL::HeapManager heap(256u << 20, "Fuzz");
  const std::vector<std::string> fields = Split(parts[2], '|', 10);
  Testing::NzlReferenceFileWriter writer;
  {
    Lists lists(&heap);
    AddressRecord input(&heap);
    AddressRecordList parse(&heap), results(&heap);
    FillInput(parse.AppendNew(), fields, lists);
    ProcessSettings process;
    NzlProcessor keys(&heap, ProcessorRequest{&heap, nullptr, nullptr}, process, input, parse,
                      results);
    keys.LoadInput();
    std::vector<std::string> seen;
    for (std::uint32_t code = 0; code <= 15; ++code) {
      const UniString key = keys.BuildLookupKey(code);
      std::string bytes;
      for (std::uint32_t i = 0; i < key.GetUnitLength(); ++i) {
        const char16_t u = key.GetUnits()[i];
        bytes.push_back(u > 0xFF ? '_' : static_cast<char>(u));
      }
      if (bytes.empty() || bytes.size() > 28) continue;
      bool known = false;
      for (const std::string& k : seen) known = known || k == bytes;
      if (known) continue;
      seen.push_back(bytes);
      if (code <= 2) {
        writer.AddLocalityKey(bytes, Split(parts[1], '\n', 1));
      } else {
        writer.AddAddressKey(bytes, Split(parts[0], '\n', 1));
      }
    }
    writer.AddLocalityKey("$TCT", Split(parts[1], '\n', 1));
  }
  Testing::ByteVector& image = writer.Build();
  const std::string& damage = parts[3];
  if (damage.size() > 2) {
    const std::size_t at =
        12288 + 3 * 74 +
        (static_cast<std::uint8_t>(damage[0]) << 8 | static_cast<std::uint8_t>(damage[1]));
    for (std::size_t i = 2; i < damage.size() && at + i - 2 < image.size(); ++i) {
      image[at + i - 2] = static_cast<std::uint8_t>(damage[i]);
    }
    writer.data.file.Seal();
  }
  Testing::TempFiles temp;
  const std::string path = temp.Write("NZL5C1.MD", image);
  {
    ZBRL::DatabaseFileRef ref(&heap);
    ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
    AddressDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, FormatVersionRange{514, 2816},
                             false, false, false, 20, "");
    if (file.GetStatus() != 0) return;
    Lists lists(&heap);
    AddressRecord input(&heap);
    AddressRecordList parse(&heap), results(&heap);
    FillInput(parse.AppendNew(), fields, lists);
    ProcessSettings process;
    process.EnrichmentSendRight = kSwitchOn;
    bool damaged = false;
    try {
      NzlProcessor processor(&heap, ProcessorRequest{&heap, &file, nullptr}, process, input, parse,
                             results);
      processor.Run();
    } catch (const ZBRL::Exception::AssertException&) {
      damaged = true;
    } catch (const ZBRL::Exception::FileException&) {
      damaged = true;
    }
    if (!damaged) {
      if (results.Count() != 1) __builtin_trap();
      const char* status = results[0].shortStatus;
      if (std::strcmp(status, "V4") != 0 && std::strcmp(status, "V2") != 0 &&
          std::strcmp(status, "I2") != 0) {
        __builtin_trap();
      }
      if (std::strlen(results[0].elementResultStatus) != 20) __builtin_trap();
    }
  }
  if (heap.IsInUse()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts = Split(bytes, '\0', 4);
  if (parts.size() > 4) {
    // Zero bytes past the third belong to the damage bytes.
    for (std::size_t i = 4; i < parts.size(); ++i) parts[3] += std::string(1, '\0') + parts[i];
    parts.resize(4);
  }
  RunOnce(parts);
  return 0;
}
