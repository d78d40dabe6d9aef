// Fuzz target: the alternative engine for Indian addresses over hostile
// input and reference data. The input is split at its first three zero
// bytes into input lines ("\n" between lines; a first byte per line picks
// its kind: formatted, recipient, delivery or locality line, or one of the
// elements street, locality, postal code, building, sub-building,
// organisation, delivery service), reference words ("\n" between words),
// reference texts (a first byte picking the run: bit 0 INTERACTIVE, bit 1
// WIDE, bits 2-4 MaxResultCount; then up to three record texts, "\n"
// between them, their fields raw, "|" between fields) and damage bytes. An
// "IND5BI.MD" is written whose word index lists every word with the
// postings 1 to 3 and whose records 1 to 3 hold the texts (the example
// address where none is given), the damage bytes (a two-byte offset past
// the header, then bytes) overwrite the laid-out file; then an engine runs
// over it, through the candidate search, the choice and the result writer,
// and the hand-over completions run on one parse-step result. Nothing may
// crash or read outside a table: a damaged file raises AssertException or
// FileException; otherwise the run answers 0 or 252, writes no more results
// than asked for, and every block of the run's heap goes back.

#include <cstdint>
#include <string>
#include <vector>

#include "altengine/FreeformPreparation.h"
#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/IndReferenceWriter.h"

namespace {

using namespace QV;

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == at) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

UniString Text(ZBRL::Allocator* allocator, const std::string& text) {
  UniString s(allocator);
  s.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
  return s;
}

void FillInput(AddressRecord& r, ZBRL::Allocator* a, const std::string& lines) {
  for (const std::string& line : Split(lines, '\n')) {
    if (line.empty()) continue;
    const std::string text = line.substr(1);
    const ElementItemList items(a, Text(a, text), 0, 0, UniString(a));
    switch (static_cast<std::uint8_t>(line[0]) % 11) {
      case 0: r.SetFormattedAddressLineElementList(r.AddFormattedAddressLineEntry(0, 0), 0, items); break;
      case 1: r.SetRecipientLineElementList(r.AddRecipientLineEntry(0, 0), 0, items); break;
      case 2: r.SetDeliveryAddressLineElementList(r.AddDeliveryAddressLineEntry(0, 0), 0, items); break;
      case 3:
        r.SetCountrySpecificLocalityLineElementList(r.AddCountrySpecificLocalityLineEntry(0, 0), 0,
                                                    items);
        break;
      case 4: r.SetStreetElementListText(r.AddStreetEntry(0, 0, 0), 0, Text(a, text)); break;
      case 5: r.SetLocalityElementListText(r.AddLocalityEntry(0), 0, Text(a, text)); break;
      case 6: r.SetPostalCodeElementListText(r.AddPostalCodeEntry(0), 0, Text(a, text)); break;
      case 7: r.SetBuildingElementListText(r.AddBuildingEntry(0, 0, 0), 0, Text(a, text)); break;
      case 8:
        r.SetSubBuildingElementListText(r.AddSubBuildingEntry(0, 0, 0), 0, Text(a, text));
        break;
      case 9: r.SetOrganizationElementListText(r.AddOrganizationEntry(0, 0), 0, Text(a, text)); break;
      default:
        r.SetDeliveryServiceElementListText(r.AddDeliveryServiceEntry(0), 0, Text(a, text));
        break;
    }
  }
}

void RunOnce(const std::vector<std::string>& parts) {
  ZBRL::HeapManager heap(256u << 20, "Fuzz");
  Testing::IndReference reference;
  for (const std::string& word : Split(parts[1], '\n')) {
    if (word.empty() || word.size() > 28) continue;
    bool seen = false;
    for (const auto& [w, postings] : reference.words) seen = seen || w == word;
    if (!seen && reference.words.size() < 32) reference.words.push_back({word, {1, 2, 3}});
  }
  const std::string& run = parts[2];
  std::vector<std::string> texts = Split(run.empty() ? std::string() : run.substr(1), '\n');
  for (std::size_t r = 0; r < 3; ++r) {
    if (r < texts.size() && !texts[r].empty()) {
      reference.texts.push_back(texts[r]);
    } else {
      reference.texts.push_back(Testing::IndRecordText(
          {{5, "RAJ TOWERS"}, {10, "MG ROAD"}, {15, "BANDRA"}, {16, "MUMBAI"}, {24, "400050"}}));
    }
  }
  Testing::AddressFileWriter writer = reference.Build();
  Testing::ByteVector& image = writer.Image();
  const std::string& damage = parts[3];
  if (damage.size() > 2) {
    const std::size_t at =
        12288 + 3 * 74 +
        (static_cast<std::uint8_t>(damage[0]) << 8 | static_cast<std::uint8_t>(damage[1]));
    for (std::size_t i = 2; i < damage.size() && at + i - 2 < image.size(); ++i) {
      image[at + i - 2] = static_cast<std::uint8_t>(damage[i]);
    }
  }
  Testing::TempFiles temp;
  const std::string path = temp.Write("IND5BI.MD", image);
  {
    ZBRL::DatabaseFileRef ref(&heap);
    ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
    AddressDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816},
                             false, false, false, 20, "");
    AddressRecord input(&heap);
    FillInput(input, &heap, parts[0]);
    AddressRecordList parse(&heap), results(&heap);
    ProcessSettings process;
    ResultSettings result;
    const std::uint8_t switches = run.empty() ? 0 : static_cast<std::uint8_t>(run[0]);
    if ((switches & 1) != 0) process.Mode = ValueCode(NameValue(kModeNamesList, "INTERACTIVE"));
    if ((switches & 2) != 0) {
      process.OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
    }
    result.MaxResultCount = (switches >> 2) & 7;
    try {
      FreeformPreparation engine(&heap, process, result, input, parse, results, 100u,
                                 file.GetStatus() == 0 ? &file : nullptr, nullptr);
      bool overflow = false;
      const std::int32_t status = engine.Run(overflow);
      if (status != 0 && status != FreeformPreparation::kNoCandidates) __builtin_trap();
      if (status == 0 && results.Count() > 1 &&
          results.Count() > static_cast<std::uint64_t>(result.MaxResultCount)) {
        __builtin_trap();
      }
      results.Clear();
      engine.BuildWordList();
      engine.ScoreWordList();
      results.AppendNew();
      engine.CompleteResult(0, 1);
    } catch (const ZBRL::Exception::AssertException&) {
    } catch (const ZBRL::Exception::FileException&) {
    }
  }
  if (heap.IsInUse()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts = Split(bytes, '\0');
  if (parts.size() > 4) {
    for (std::size_t i = 4; i < parts.size(); ++i) parts[3] += std::string(1, '\0') + parts[i];
  }
  parts.resize(4);
  RunOnce(parts);
  return 0;
}
