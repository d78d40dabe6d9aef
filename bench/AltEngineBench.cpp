// Micro-benchmarks of the alternative engine for Indian addresses: the
// input steps of the example address (line loading, element loading,
// classification), a line through the normaliser's 267-row table, and the
// reference word scoring of the example against a written "IND5BI.MD" of
// 1,000 and 100,000 records (each word with as many postings). Counter:
// heap blocks per address ("allocs").
//
// Stand-in: the candidate search, the result writer and the run's modes
// (BATCH, INTERACTIVE, WIDE) are not measured yet; the run ends after the
// word scoring.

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

}  // namespace
