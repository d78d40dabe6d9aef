// Micro-benchmarks of the dedicated Australian processor: one address per
// iteration (construction, parse pass, result record, status strings,
// result parameters and AMAS enrichment; the reference lookups are not part
// of the run yet, so every address comes back unmatched), and the lookup
// keys one address asks for. "allocs" counts heap blocks per address.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace {

using namespace QV;

UniString Text(ZBRL::Allocator* a, const char* text) {
  UniString s(a);
  s.AppendAscii(text);
  return s;
}

void AddArea(AddressRecord& r, ZBRL::Allocator* a) {
  r.SetPostalCodeElementListText(r.AddPostalCodeEntry(1), 3, Text(a, "2000"));
  r.SetProvinceElementListText(r.AddProvinceEntry(1), 2, Text(a, "NSW"));
  r.SetLocalityElementListText(r.AddLocalityEntry(1), 1, Text(a, "SYDNEY"));
}

void StreetAddress(AddressRecord& r, ZBRL::Allocator* a) {
  const std::uint64_t s = r.AddStreetEntry(1, 0, 0);
  r.SetStreetElementListText(s, 2, Text(a, "GEORGE"));
  r.SetStreetElementListText(s, 4, Text(a, "STREET"));
  r.SetStreetPartElementListText(s, r.AddStreetPart(s, 0, 0), 0, Text(a, "12"));
  const std::uint64_t b = r.AddSubBuildingEntry(0x100, 0, 0);
  r.SetSubBuildingElementListText(b, 2, Text(a, "UNIT"));
  r.SetSubBuildingElementListText(b, 4, Text(a, "3"));
  AddArea(r, a);
}

void PostalAddress(AddressRecord& r, ZBRL::Allocator* a) {
  const std::uint64_t d = r.AddDeliveryServiceEntry(1);
  r.SetDeliveryServiceElementListText(d, 1, Text(a, "POST OFFICE BOX"));
  r.SetDeliveryServiceElementListText(d, 5, Text(a, "A123"));
  AddArea(r, a);
}

template <void (*Build)(AddressRecord&, ZBRL::Allocator*)>
void BM_AusRun(benchmark::State& state) {
  bench::CountingAllocator heap;
  ProcessorRequest tables{&heap, nullptr, nullptr};
  ProcessSettings process;
  process.EnrichmentAMAS = kSwitchOn;
  ResultSettings result;
  AddressRecord input(&heap);
  AddressRecordList parsed(&heap);
  Build(parsed.AppendNew(), &heap);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    AddressRecordList results(&heap);
    DedicatedProcessorAUS processor(&heap, tables, tables, process, result, input, parsed,
                                    results);
    benchmark::DoNotOptimize(processor.Run());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_AusRun<StreetAddress>)->Name("AusRun/street");
BENCHMARK(BM_AusRun<PostalAddress>)->Name("AusRun/postal");

// The key types the lookups ask for, for one parsed street address.
void BM_AusLookupKeys(benchmark::State& state) {
  bench::CountingAllocator heap;
  ProcessorRequest tables{&heap, nullptr, nullptr};
  ProcessSettings process;
  ResultSettings result;
  AddressRecord input(&heap);
  AddressRecordList parsed(&heap);
  AddressRecordList results(&heap);
  StreetAddress(parsed.AppendNew(), &heap);
  DedicatedProcessorAUS processor(&heap, tables, tables, process, result, input, parsed, results);
  processor.ParseElements(false);
  const UniString postcode = Text(&heap, "2000");
  const std::uint32_t types[] = {0, 2, 3, 4, 5, 30, 7, 13, 10, 11, 16, 21, 22, 31, 27, 29, 18, 19};
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    for (std::uint32_t type : types) {
      benchmark::DoNotOptimize(processor.BuildLookupKey(type, postcode, false, 0));
    }
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_AusLookupKeys);

}  // namespace
