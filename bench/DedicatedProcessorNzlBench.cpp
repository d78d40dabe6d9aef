// Micro-benchmarks of the New Zealand certified processor over a written
// "NZL5C1.MD": a whole run per address (urban matched after 40 refused
// candidates, rural delivery, PO box through a town list, unknown postcode,
// input refused before any lookup) and the lookup-key builder. Counters:
// heap blocks per run ("allocs"), reference lookups per run ("lookups").

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "processors/countries/nzl/NzlProcessor.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/NzlReferenceFileWriter.h"

namespace {

using namespace QV;

// Holds the reference data for the address runs: the constructor writes the keys to a temporary
// file and opens it, and RunAddress hands the opened file to each processor. Keys and inputs
// belong together, so a changed key or record here can change the statuses the benchmarks expect.
struct Reference {
  Reference() {
    Testing::NzlReferenceFileWriter w;
    w.AddLocalityKey("$6011", {"6011"});
    w.AddLocalityKey("6011WELLINGTON",
                     {"KELBURN;0;0;WELLINGTON;KELBURN", "WELLINGTON;0;0;WELLINGTON;"});
    w.AddLocalityKey("$TCT1", {"$TC;AUCKLAND|NAPIER|WELLINGTON"});
    std::vector<std::string> urban;
    // Each of these records carries a value in field 6, from "1" for DP0 to "40" for DP39, which
    // DP123, appended last under the same key, lacks. That order puts the matching record behind
    // all the others.
    for (int i = 0; i < 40; ++i) {
      urban.push_back(Testing::NzlAddressText({{1, "DP" + std::to_string(i)},
                                               {2, "7"},
                                               {3, "12"},
                                               {6, std::to_string(i + 1)},
                                               {9, "WILLIS"},
                                               {10, "00"},
                                               {11, "0"},
                                               {12, "0"}}));
    }
    urban.push_back(Testing::NzlAddressText(
        {{1, "DP123"}, {2, "7"}, {3, "12"}, {9, "WILLIS"}, {10, "00"}, {11, "0"}, {12, "0"}}));
    w.AddAddressKey("60116WIIS02100012", urban);
    // This is the urban key with a 2 put before the final 12, and field 21 holds the same 2, so
    // the rural-delivery address has a record of its own.
    w.AddAddressKey("60116WIIS021000212", {Testing::NzlAddressText({{1, "RD77"},
                                                                    {2, "6"},
                                                                    {3, "12"},
                                                                    {9, "WILLIS"},
                                                                    {10, "00"},
                                                                    {11, "0"},
                                                                    {12, "0"},
                                                                    {21, "2"}})});
    // The key is 6011, 3 and 12, with the 3 and the 12 repeated in fields 13 and 14. The record
    // names AUCKLAND while the input names WELLINGTON; the T1 in field 19 ties it to the $TCT1
    // entry, whose list holds both towns.
    w.AddAddressKey(
        "6011312",
        {Testing::NzlAddressText(
            {{1, "BX1"}, {2, "2"}, {13, "3"}, {14, "12"}, {18, "AUCKLAND"}, {19, "T1"}})});
    path = w.Write(temp);
    ref = std::make_unique<ZBRL::DatabaseFileRef>(&files);
    // Open has to come first, because the next statement takes the opened file out of ref.
    ZBRL::DatabaseFile::Open(*ref, &files, path.c_str(), false, false, 16, 1);
    file = std::make_unique<AddressDatabaseFile>(&files, ref->Get(), path.c_str(), 0,
                                                 FormatVersionRange{514, 2816}, true, false, false,
                                                 20u, "");
  }
  // Members are destroyed in reverse order: file, then the ref it was built from, then the heap
  // given to both, and the temporary files last. Another order could take the heap away from
  // objects still using it.
  Testing::TempFiles temp;
  std::string path;
  ZBRL::HeapManager files{64 << 20, "Files"};
  std::unique_ptr<ZBRL::DatabaseFileRef> ref;
  std::unique_ptr<AddressDatabaseFile> file;
};

// Built on the first call and kept until the program ends. RunAddress calls it before its loop, so
// writing and opening the file stays out of the timing.
Reference& TheReference() {
  static Reference r;
  return r;
}

// The input fields: street name, house number, postcode, locality, PO box
// number, rural-delivery number.
struct Input {
  // An empty string leaves the entry out. Null is not allowed, since Fill reads the first
  // character of street, postcode, box and rural. The number counts only when a street is given,
  // and the locality entry is added even for an empty text.
  const char* street;
  const char* number;
  const char* postcode;
  const char* locality;
  const char* box;
  const char* rural;
};

void Fill(AddressRecord& r, const Input& in, ZBRL::Allocator* a) {
  auto set = [a](const char* text) {
    return UniString::ConstructFromTextWithAllocator(a, text, 9);
  };
  if (*in.street != '\0') {
    const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
    r.SetStreetElementListText(s, 2, set(in.street));
    r.SetStreetPartElementListText(s, r.AddStreetPart(s, 0, 0), 0, set(in.number));
  }
  if (*in.postcode != '\0')
    r.SetPostalCodeElementListText(r.AddPostalCodeEntry(1), 3, set(in.postcode));
  r.SetLocalityElementListText(r.AddLocalityEntry(1), 1, set(in.locality));
  if (*in.box != '\0') {
    const std::uint64_t d = r.AddDeliveryServiceEntry(1);
    r.SetDeliveryServiceElementListText(d, 1, set("PO BOX"));
    r.SetDeliveryServiceElementListText(d, 5, set(in.box));
  }
  if (*in.rural != '\0') {
    // A rural delivery fills the same elements 1 and 5 as a PO box; besides the texts, only the
    // 0x200000 passed here sets the two entries apart.
    const std::uint64_t d = r.AddDeliveryServiceEntry(0x200000);
    r.SetDeliveryServiceElementListText(d, 1, set("RD"));
    r.SetDeliveryServiceElementListText(d, 5, set(in.rural));
  }
}

// The parsed address is filled once and reused, while each iteration builds a new processor. The
// objects on the counting heap are declared after it, so they are gone before it is.
void RunAddress(benchmark::State& state, const Input& in, const char* expected) {
  Reference& reference = TheReference();
  bench::CountingAllocator heap;
  ProcessSettings process;
  process.EnrichmentSendRight = kSwitchOn;
  auto input = std::make_unique<AddressRecord>(&heap);
  auto parse = std::make_unique<AddressRecordList>(&heap);
  auto results = std::make_unique<AddressRecordList>(&heap);
  Fill(parse->AppendNew(), in, &heap);
  std::uint64_t lookups = 0;
  std::int64_t blocks = 0;
  for (auto _ : state) {
    // Without this, index 0 below could still be the record of an earlier run. It precedes the
    // reading of the count, so it does not affect "allocs".
    results->Clear();
    const std::int64_t before = heap.count;
    // Construction falls between the two readings of the count, so "allocs" covers building the
    // processor as well as running it.
    NzlProcessor p(&heap, ProcessorRequest{&heap, reference.file.get(), nullptr}, process, *input,
                   *parse, *results);
    p.Run();
    blocks += heap.count - before;
    lookups += p.LookupCount();
    // The check follows the block count but is still inside the timed loop, so its small cost is
    // part of the time.
    if (std::string((*results)[0].shortStatus) != expected)
      state.SkipWithError("unexpected status");
  }
  // kAvgIterations divides the sum by the iterations: 12 blocks over 3 iterations are reported as
  // 4.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kAvgIterations);
  state.counters["lookups"] =
      benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kAvgIterations);
}

void BM_NzlUrbanMatched(benchmark::State& state) {
  RunAddress(state, {"WILLIS", "12", "6011", "WELLINGTON", "", ""}, "V4");
}
void BM_NzlRuralMatched(benchmark::State& state) {
  RunAddress(state, {"WILLIS", "12", "6011", "WELLINGTON", "", "2"}, "V4");
}
// With no street the record has no house number either; postcode 6011 and box 12 lead to the key
// 6011312.
void BM_NzlPostBoxThroughTownList(benchmark::State& state) {
  RunAddress(state, {"", "", "6011", "WELLINGTON", "12", ""}, "V4");
}
// The stored street keys end in house number 12, so 14 has no record to match.
void BM_NzlUrbanUnmatched(benchmark::State& state) {
  RunAddress(state, {"WILLIS", "14", "6011", "WELLINGTON", "", ""}, "I2");
}
void BM_NzlUnknownPostcode(benchmark::State& state) {
  RunAddress(state, {"WILLIS", "12", "6012", "WELLINGTON", "", ""}, "I2");
}
void BM_NzlRefusedBeforeLookup(benchmark::State& state) {
  RunAddress(state, {"WILLIS", "12", "", "WELLINGTON", "", ""}, "I2");
}
BENCHMARK(BM_NzlUrbanMatched);
BENCHMARK(BM_NzlRuralMatched);
BENCHMARK(BM_NzlPostBoxThroughTownList);
BENCHMARK(BM_NzlUrbanUnmatched);
BENCHMARK(BM_NzlUnknownPostcode);
BENCHMARK(BM_NzlRefusedBeforeLookup);

// Times the key builder alone: the working data is filled by hand instead of by Run, and no
// reference file is needed because nothing is looked up.
void BM_NzlLookupKeys(benchmark::State& state) {
  bench::CountingAllocator heap;
  ProcessSettings process;
  auto input = std::make_unique<AddressRecord>(&heap);
  auto parse = std::make_unique<AddressRecordList>(&heap);
  auto results = std::make_unique<AddressRecordList>(&heap);
  parse->AppendNew();
  NzlProcessor p(&heap, ProcessorRequest{&heap, nullptr, nullptr}, process, *input, *parse,
                 *results);
  NzlWorkingData& w = p.Data();
  w.m_usPostcode.AssignLatin1("6011", 4);
  w.m_usStreetName.AssignLatin1("WILLIS", 6);
  w.m_usStreetType.AssignLatin1("STREET", 6);
  w.m_usHouseNumber.AssignLatin1("12", 2);
  w.m_usLocality.AssignLatin1("WELLINGTON", 10);
  w.m_usSuburb.AssignLatin1("THORNDON", 8);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    // One iteration builds the keys for all sixteen codes, so "allocs" is their total: 16 would
    // mean one block per key on average.
    for (std::uint32_t code = 0; code <= 15; ++code)
      benchmark::DoNotOptimize(p.BuildLookupKey(code));
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(heap.count - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NzlLookupKeys);

}  // namespace
