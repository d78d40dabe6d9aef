// Micro-benchmarks of the alternative engine for Indian addresses: the
// input steps of the example address (line loading, element loading,
// classification), a line through the normaliser's 267-row table, the
// reference word scoring of the example against a written "IND5BI.MD" of
// 1,000 and 100,000 records (each word with as many postings), the whole
// run of the example in BATCH, INTERACTIVE and WIDE against 1,000 and
// 100,000 records (words with up to 50,000 postings), and the ranking of
// 10,000 and 100,000 equally voted records. Counters: heap blocks per
// address ("allocs"), the largest number of bytes held during a run
// ("peak_bytes"), the bytes still held after it ("left_bytes", 0 when the
// run gave everything back) and the records a run examined ("examined").

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "altengine/FreeformPreparation.h"
#include "bench/CountingAllocator.h"
#include "model/ElementItemList.h"
#include "tests/support/refdb/IndReferenceWriter.h"

namespace {

using namespace QV;

const char* const kExample[] = {"Raj Towers", "MG Road",     "Bandra", "Mumbai",
                                "400050",     "Maharashtra", "India"};

UniString Text(ZBRL::Allocator* allocator, const char* text) {
  UniString s(allocator);
  s.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
  return s;
}

void FillExample(AddressRecord& r, ZBRL::Allocator* a) {
  for (const char* line : kExample) {
    r.SetFormattedAddressLineElementList(r.AddFormattedAddressLineEntry(0, 0), 0,
                                         ElementItemList(a, Text(a, line), 0, 0, UniString(a)));
  }
}

void BM_InputSteps(benchmark::State& state) {
  bench::CountingAllocator heap;
  AddressRecord input(&heap);
  FillExample(input, &heap);
  AddressRecordList aux(&heap), results(&heap);
  ProcessSettings process;
  ResultSettings result;
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    FreeformPreparation engine(&heap, process, result, input, aux, results, 100u);
    engine.LoadInputLines();
    engine.LoadInputElements();
    engine.ClassifyLines();
    benchmark::DoNotOptimize(engine.Work().m_Input.m_Street.Count());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_InputSteps);

void BM_NormalizeLine(benchmark::State& state) {
  bench::CountingAllocator heap;
  AddressRecord input(&heap);
  AddressRecordList aux(&heap), results(&heap);
  ProcessSettings process;
  ResultSettings result;
  FreeformPreparation engine(&heap, process, result, input, aux, results, 100u);
  const UniString line = Text(&heap, "FLAT 12 2ND FLOOR RAJ TOWERS 5TH CROSS MG ROAD NEAR BUS STAND");
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    UniString copy(&heap, line);
    engine.NormalizeLine(copy, 2);
    benchmark::DoNotOptimize(copy.GetUnitLength());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_NormalizeLine);

struct Reference {
  explicit Reference(std::uint32_t records) {
    std::vector<std::uint32_t> postings;
    for (std::uint32_t r = 1; r <= records; ++r) postings.push_back(r);
    Testing::IndReference reference;
    for (const char* word : {"RAJ", "TOWERS", "MGROAD", "BANDRA", "MUMBAI", "400050"}) {
      reference.words.push_back({word, postings});
    }
    reference.texts = {Testing::IndRecordText({{1, "Mumbai"}})};
    file = std::make_unique<Testing::OpenedIndReference>(reference, "IND5BI.MD");
  }
  std::unique_ptr<Testing::OpenedIndReference> file;
};

void BM_WordScoring(benchmark::State& state) {
  static Reference small(1000);
  static Reference large(100000);
  const Reference& reference = state.range(0) == 1000 ? small : large;
  bench::CountingAllocator heap;
  AddressRecord input(&heap);
  FillExample(input, &heap);
  AddressRecordList aux(&heap), results(&heap);
  ProcessSettings process;
  ResultSettings result;
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    FreeformPreparation engine(&heap, process, result, input, aux, results, 100u,
                               reference.file->file.get(), nullptr);
    engine.LoadInputLines();
    engine.LoadInputElements();
    engine.ClassifyLines();
    engine.BuildWordList();
    engine.ScoreWordList();
    benchmark::DoNotOptimize(engine.RecordHits(1));
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_WordScoring)->Arg(1000)->Arg(100000);

// An allocator that also keeps the bytes it holds and their peak.
class ByteCountingAllocator : public bench::CountingAllocator {
 public:
  void* Allocate(std::uint64_t size) override {
    live += static_cast<std::int64_t>(size);
    if (live > peak) peak = live;
    return CountingAllocator::Allocate(size);
  }
  void Free(void* pointer, std::uint64_t size) override {
    live -= static_cast<std::int64_t>(size);
    CountingAllocator::Free(pointer, size);
  }
  std::int64_t live = 0;
  std::int64_t peak = 0;
};

// Record 1 holds the example; every other record a place elsewhere, which
// the search drops. Each word lists up to 50,000 records; with `behind` the
// PIN code does not list record 1, so every other voted record ranks first.
struct RunReference {
  RunReference(std::uint32_t records, bool behind) {
    std::vector<std::uint32_t> postings;
    for (std::uint32_t r = 1; r <= records && r <= 50000; ++r) postings.push_back(r);
    Testing::IndReference reference;
    for (const char* word : {"BANDRA", "MUMBAI"}) reference.words.push_back({word, postings});
    if (behind) postings.erase(postings.begin());
    reference.words.push_back({"400050", postings});
    reference.texts.push_back(Testing::IndRecordText({{5, "RAJ TOWERS"},
                                                      {10, "MG ROAD"},
                                                      {15, "BANDRA"},
                                                      {16, "MUMBAI"},
                                                      {21, "MAHARASHTRA"},
                                                      {24, "400050"}}));
    for (std::uint32_t r = 2; r <= records; ++r) {
      reference.texts.push_back(Testing::IndRecordText({{15, "KOLKATA"}, {24, "700001"}}));
    }
    file = std::make_unique<Testing::OpenedIndReference>(reference, "IND5BI.MD");
  }
  std::unique_ptr<Testing::OpenedIndReference> file;
};

const RunReference& ReferenceOf(std::int64_t records, bool behind) {
  static RunReference small(1000, false);
  static RunReference large(100000, false);
  static RunReference smallBehind(1000, true);
  static RunReference largeBehind(100000, true);
  if (behind) return records == 1000 ? smallBehind : largeBehind;
  return records == 1000 ? small : large;
}

// state.range(0): records; state.range(1): 0 BATCH, 1 INTERACTIVE, 2 WIDE;
// state.range(2): 1 when the example's record ranks behind all others.
void BM_Run(benchmark::State& state) {
  const RunReference& reference = ReferenceOf(state.range(0), state.range(2) != 0);
  ByteCountingAllocator heap;
  AddressRecord input(&heap);
  FillExample(input, &heap);
  ProcessSettings process;
  ResultSettings result;
  if (state.range(1) == 1) process.Mode = ValueCode(NameValue(kModeNamesList, "INTERACTIVE"));
  if (state.range(1) == 2) {
    process.OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
  }
  AddressRecordList aux(&heap), results(&heap);
  const std::int64_t before = heap.count;
  const std::int64_t baseline = heap.live;
  std::int64_t peak = 0;
  std::int64_t left = 0;
  std::uint64_t examined = 0;
  for (auto _ : state) {
    heap.peak = heap.live;
    {
      FreeformPreparation engine(&heap, process, result, input, aux, results, 100u,
                                 reference.file->file.get(), nullptr);
      bool overflow = false;
      benchmark::DoNotOptimize(engine.Run(overflow));
      examined = engine.ExaminedRecords();
    }
    results.Clear();
    aux.Clear();
    if (heap.peak - baseline > peak) peak = heap.peak - baseline;
    left = heap.live - baseline;
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["peak_bytes"] = static_cast<double>(peak);
  state.counters["left_bytes"] = static_cast<double>(left);
  state.counters["examined"] = static_cast<double>(examined);
}
BENCHMARK(BM_Run)
    ->ArgsProduct({{1000, 100000}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Every record voted equally: the ranking sort must stay n log n (the run
// then stops after six dropped records).
void BM_RankEqualVotes(benchmark::State& state) {
  static std::unique_ptr<Testing::OpenedIndReference> files[2];
  const int which = state.range(0) == 10000 ? 0 : 1;
  if (!files[which]) {
    std::vector<std::uint32_t> postings;
    for (std::uint32_t r = 1; r <= state.range(0); ++r) postings.push_back(r);
    Testing::IndReference reference;
    reference.words.push_back({"BANDRA", postings});
    reference.texts.assign(postings.size(), Testing::IndRecordText({{15, "KOLKATA"}}));
    files[which] = std::make_unique<Testing::OpenedIndReference>(reference, "IND5BI.MD");
  }
  bench::CountingAllocator heap;
  AddressRecord input(&heap);
  FillExample(input, &heap);
  ProcessSettings process;
  ResultSettings result;
  AddressRecordList aux(&heap), results(&heap);
  for (auto _ : state) {
    FreeformPreparation engine(&heap, process, result, input, aux, results, 100u,
                               files[which]->file.get(), nullptr);
    bool overflow = false;
    benchmark::DoNotOptimize(engine.Run(overflow));
  }
}
BENCHMARK(BM_RankEqualVotes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
