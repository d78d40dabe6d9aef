// Fuzz target: the dedicated Australian processor over a hostile parse
// candidate. The input is split at zero bytes into up to fifteen texts (read
// as ISO-8859-1) that fill a candidate's street name, type, suffix and
// number, a second street, two sub-buildings (their level flags from the
// first byte), two delivery services, postcode, state name and abbreviation,
// two localities and a residue; then
//   - the processor parses the candidate, checks completeness, looks it up in
//     a small Australian reference file (written once: locality, postcode,
//     alias and street rows, some of them malformed), assembles and writes
//     its one result, grades it and writes the AMAS enrichment;
//   - every lookup key type is built from the fields it read, with the
//     postcode and with the raw text as postcode key;
//   - the texts go through the number splitters and the rewrites.
// Nothing may crash, read outside a buffer or keep a block of the region:
// every key type above 31 or of the wrong length is empty, and every key is
// at most 28 characters except the uncut type 11.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"
#include "refdata/ContextCache.h"
#include "tests/support/refdb/AusReferenceWriter.h"

namespace {

using namespace QV;

UniString Latin1(ZBRL::Allocator* allocator, const std::string& text) {
  UniString s(allocator);
  s.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
  return s;
}

void Fill(AddressRecord& r, ZBRL::Allocator* a, const std::vector<std::string>& t,
          std::uint8_t levels) {
  auto text = [&](std::size_t i) { return Latin1(a, i < t.size() ? t[i] : std::string()); };
  const std::uint32_t kinds[] = {0x100, 0x400, 0x20000, 0};
  std::uint64_t s = r.AddStreetEntry(1, 0, 0);
  r.SetStreetElementListText(s, 2, text(0));
  r.SetStreetElementListText(s, 4, text(1));
  r.SetStreetElementListText(s, 6, text(2));
  r.SetStreetPartElementListText(s, r.AddStreetPart(s, 0, 0), 0, text(3));
  s = r.AddStreetEntry(2, 0, 0);
  r.SetStreetElementListText(s, 2, text(4));
  for (int k = 0; k < 2; ++k) {
    const std::uint64_t b = r.AddSubBuildingEntry(kinds[(levels >> (2 * k)) & 3], 0, 0);
    r.SetSubBuildingElementListText(b, 2, text(5 + 2 * k));
    r.SetSubBuildingElementListText(b, 4, text(6 + 2 * k));
  }
  for (int k = 0; k < 2; ++k) {
    const std::uint64_t d = r.AddDeliveryServiceEntry(1);
    r.SetDeliveryServiceElementListText(d, 1, text(9 + k));
    r.SetDeliveryServiceElementListText(d, 5, text(3 + k));
  }
  r.SetPostalCodeElementListText(r.AddPostalCodeEntry(1), 3, text(11));
  const std::uint64_t p = r.AddProvinceEntry(1);
  r.SetProvinceElementListText(p, 3, text(12));
  r.SetLocalityElementListText(r.AddLocalityEntry(1), 1, text(13));
  r.SetLocalityElementListText(r.AddLocalityEntry(2), 1, text(14));
  r.SetResidueElementListText(r.AddResidueEntry(0x80000000u, 0), 2, text(2));
}

// The reference file every input is looked up in.
const DatabaseFileBase* ReferenceFile() {
  static Testing::AusReferenceFile reference;
  static const DatabaseFileBase* file = nullptr;
  if (file == nullptr) {
    Testing::AusReferenceWriter w;
    const char* street = "12345678;SYDNEY;NSW;GEORGE;ST;;12;A;14;;;UNIT;3;L;2;;;;;P;T$O@W;ST-RD";
    w.AddIds(0, "%NSW2000SYDNEY", {});
    w.Add(0, "NSW0SYDNEY", {"NSW;2000;SYDNEY", "NSW;2007;ULTIMO;;;SYDNEY;;SYDNEY", ";;", ""});
    w.Add(0, "$2000SYDNEY", {"NSW;2000;SYDNEY CITY"});
    w.Add(0, "!GEORGEST", {"1;2;3;4;5;6;7;8;9;10;11;12;GEORGE;ST;;16", ";;;;"});
    w.Add(1, "2000", {"NSW;2000;SYDNEY;X;2000;SYDNEY"});
    w.Add(1, "%2000", {"NSW;2000;SYDNEY;X;2000;SYDNEY", "NSW;2000A;;"});
    w.Add(2, "20006G210H00012000000", {street, "87654321;SYDNEY;NSW;GEORGE;ST;;12;;;;;;;;;;;;;;;"});
    w.Add(2, "20006G210H00012000003", {street, ";;;;;;"});
    w.Add(2, "2000100123", {"23456789;SYDNEY;NSW;;;;;;;;PO BOX;;;;;;;123;;;;"});
    w.Add(2, "2000G6ST", {"1;GEORGE;X", "2;GEORGIE;X"});
    w.AddIds(2, "#2000SYGEORGE ST", {});
    file = reference.Open(w, false);
  }
  return file;
}

void Check(const UniString& key, std::uint32_t type) {
  if (type >= DedicatedProcessorAUS::kKeyTypeCount && !key.IsEmpty()) __builtin_trap();
  if (type != 11 && key.GetCharLength() > 28) __builtin_trap();
  if (FuzzSupport::HasLoneSurrogate(key)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 4096) return 0;
  std::vector<std::string> texts(1);
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == 0) {
      if (texts.size() == 15) break;
      texts.emplace_back();
    } else {
      texts.back().push_back(static_cast<char>(data[i]));
    }
  }
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("AUS fuzz");
  {
    ZBRL::Allocator* a = &heap;
    ContextCache cache(a, kCacheSizeSmall, nullptr);
    ProcessorRequest tables{a, ReferenceFile(), &cache};
    ProcessSettings process;
    process.EnrichmentAMAS = kSwitchOn;
    ResultSettings result;
    AddressRecord input(a);
    AddressRecordList parsed(a);
    AddressRecordList results(a);
    Fill(parsed.AppendNew(), a, texts, data[0]);
    DedicatedProcessorAUS processor(a, tables, tables, process, result, input, parsed, results);
    processor.Run();
    if (results.Count() != 1) __builtin_trap();
    const UniString raw = Latin1(a, texts[0]);
    for (std::uint32_t type = 0; type < 34; ++type) {
      for (int variant = 0; variant < 2; ++variant) {
        Check(processor.BuildLookupKey(type, processor.Work().m_fldMatch.m_usPostcode,
                                       variant != 0, type % 9),
              type);
        Check(processor.BuildLookupKey(type, raw, variant != 0, 0), type);
      }
    }
    UniString n1(a), s1(a), n2(a), s2(a);
    processor.SplitHouseNumber(raw, n1, s1, n2, s2);
    UniString text(a, raw);
    processor.SplitDeliveryNumber(text, n1, s1);
    text.Assign(raw);
    processor.NormaliseBlanks(text);
    processor.StripOrdinalSuffix(text);
    processor.ReplaceOrdinalAbbreviation(text);
    processor.ReplaceDeliveryLongForm(text);
    processor.StripShortLastWord(raw);
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
