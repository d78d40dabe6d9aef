// Micro-benchmarks of the US processor over the fast-completion fixture
// "USA5FC.MD": the shortened BATCH sequence of a single-line address with
// 1, 5 and 20 parse candidates, a FASTCOMPLETION run per address, and the
// street split and the route-text placement per candidate. Heap blocks per
// call as the counter "allocs"; look-ups of the locality key index per
// address as "key_lookups".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "QV_XMLParser/Parameters.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "processors/countries/usa/CountryProcessorUSA.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/UsaReference.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

UniString Latin1(ZBRL::Allocator* allocator, const char* text) {
  UniString s(allocator);
  s.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return s;
}

// The fast-completion fixture, written and opened once.
Testing::UsaReferenceFile& Shared() {
  static Testing::UsaReferenceFile fixture;
  return fixture;
}

// `n` parse candidates of one single-line address: localities alternating
// between a short and the full form of San Francisco, then Springfield.
void SingleLineInput(Testing::ProcessorSurroundings& s, ZBRL::Allocator* a, int n) {
  s.input.FormatAddressComplete = ValueCode(NameValue(kFormatAddressCompleteNamesList, "SINGLE_LINE"));
  s.inputRecord.SetAddressCompleteElementList(
      s.inputRecord.AddAddressCompleteEntry(0, 0), 0,
      ElementItemList(a, Latin1(a, "123 N MAIN ST SAN FRANCISCO CA"), 0, 0, UniString()));
  const char* localities[] = {"SAN FRAN", "SAN FRANCISCO", "SPRINGFIELD", "MISSISSIPPI CITY"};
  for (int i = 0; i < n; ++i) {
    AddressRecord& r = s.parse.AppendNew();
    r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 0, Latin1(a, "123 N MAIN ST"));
    r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 0, Latin1(a, localities[i % 4]));
  }
}

void BM_ShortenedSequence(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  SingleLineInput(s, &heap, static_cast<int>(state.range(0)));
  std::uint64_t lookups = 0;
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    CountryProcessorUSA p(s.Arguments(&heap, Country::kUSA, kProcessBatch, Shared().file.get()));
    benchmark::DoNotOptimize(p.Run());
    lookups += p.LocalityKeyLookups();
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["key_lookups"] =
      benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShortenedSequence)->Arg(1)->Arg(5)->Arg(20);

void BM_FastCompletionRun(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  AddressRecord& r = s.parse.AppendNew();
  r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 0, Latin1(&heap, "N MAIN ST"));
  r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 0, Latin1(&heap, "SPRINGFIELD"));
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    CountryProcessorUSA p(
        s.Arguments(&heap, Country::kUSA, kProcessFastCompletion, Shared().file.get()));
    benchmark::DoNotOptimize(p.Run());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_FastCompletionRun);

void BM_SplitBareStreets(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  CountryProcessorUSA p(s.Arguments(&heap, Country::kUSA, kProcessBatch));
  CandidateRecord c(&heap);
  const std::uint64_t street = c.AddStreetEntry(0x1, 0, 0);
  const UniString text = Latin1(&heap, "NORTH WEST 5TH AVE SE");
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    c.ClearStreetEntry(street);
    c.SetStreetElementListText(street, 0, text);
    p.SplitBareStreets(c);
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_SplitBareStreets);

void BM_PlaceDeliveryText(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  CountryProcessorUSA p(s.Arguments(&heap, Country::kUSA, kProcessBatch));
  const UniString text = Latin1(&heap, "RR 4 BOX 12");
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    CandidateRecord c(&heap);
    c.SetDeliveryServiceElementListText(c.AddDeliveryServiceEntry(0x1), 0, text);
    benchmark::DoNotOptimize(p.PlaceDeliveryText(c, 0, 1, text));
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_PlaceDeliveryText);

}  // namespace
