// Micro-benchmarks of country recognition: the country of a record from its
// Country element, from a named last line, with nothing to find, and the
// worst case the input takes (one undelimited line of 4,845 characters,
// about 2,400 words and 2.9 million windows); the keyword helpers per token,
// with the heap blocks each takes (inline words take none).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "CountingAllocator.h"
#include "base/MemoryRegion.h"
#include "model/AddressRecord.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryRecognition.h"
#include "words/KeywordHelpers.h"

namespace {

using QV::AddressRecord;
using QV::UniString;
using QV::bench::CountingAllocator;
using QV::bench::ReportAllocations;

UniString Text(QV::ZBRL::Allocator* a, const std::string& s) {
  UniString u(a);
  u.AssignLatin1(s.data(), static_cast<std::uint32_t>(s.size()));
  return u;
}

void AddLine(AddressRecord& r, QV::ZBRL::Allocator* a, const std::string& text) {
  const std::uint64_t i = r.AddFormattedAddressLineEntry(0, 0);
  r.GetFormattedAddressLineElementList(i, 0).AppendValue(Text(a, text), 0, 0);
}

// One record per case, recognised again and again on its own heap.
void RunRecord(benchmark::State& state, AddressRecord& record, CountingAllocator& heap,
               std::int32_t expected) {
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    QV::CountryRecognitionResult r(&heap, &record);
    std::int32_t country = 0, line = 0;
    bool code = false;
    r.RecognizeCountryOfRecord(record, country, line, false, code);
    if (country != expected) state.SkipWithError("unexpected country");
    benchmark::DoNotOptimize(country);
  }
  heap.count -= before;
  ReportAllocations(state, heap);
}

void BM_RecognizeCountryElement(benchmark::State& state) {
  CountingAllocator heap;
  AddressRecord record(&heap);
  const std::uint64_t i = record.AddCountryEntry(0, 0);
  record.GetCountryElementList(i, 0).AppendValue(Text(&heap, "Deutschland"), 0, 0);
  RunRecord(state, record, heap, QV::Country::kDEU);
}
BENCHMARK(BM_RecognizeCountryElement);

void BM_RecognizeNamedLastLine(benchmark::State& state) {
  CountingAllocator heap;
  AddressRecord record(&heap);
  AddLine(record, &heap, "Hauptstrasse 12");
  AddLine(record, &heap, "10115 Berlin");
  AddLine(record, &heap, "Germany");
  RunRecord(state, record, heap, QV::Country::kDEU);
}
BENCHMARK(BM_RecognizeNamedLastLine);

void BM_RecognizeNothing(benchmark::State& state) {
  CountingAllocator heap;
  AddressRecord record(&heap);
  AddLine(record, &heap, "Hauptstrasse 12");
  AddLine(record, &heap, "10115 Berlin");
  RunRecord(state, record, heap, 0);
}
BENCHMARK(BM_RecognizeNothing);

// The longest line the input takes, undelimited: every window of its words.
void BM_RecognizeWorstCaseLine(benchmark::State& state) {
  QV::ZBRL::MemoryRegion region = QV::ZBRL::MemoryRegion::ConstructFromHeap(64u << 20, "Bench");
  AddressRecord record(&region);
  std::string line;
  // One-character words: 2,423 of them, 2.9 million windows.
  static const char* const kWords[] = {"1", "a", "B", "c", "7"};
  for (int k = 0; line.size() < 4845; ++k) {
    if (!line.empty()) line += ' ';
    line += kWords[k % 5];
  }
  line.resize(4845);
  AddLine(record, &region, line);
  for (auto _ : state) {
    QV::CountryRecognitionResult r(&region, &record);
    r.SetLineDelimiter(7);  // CR LF: the line is one piece
    std::int32_t country = 0, line_ = 0;
    bool code = false;
    r.RecognizeCountryOfRecord(record, country, line_, false, code);
    benchmark::DoNotOptimize(country);
  }
  state.counters["region_bytes_after"] = static_cast<double>(region.GetLiveBytes());
}
BENCHMARK(BM_RecognizeWorstCaseLine)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NormalizeAndKeyword(benchmark::State& state, const char* token) {
  CountingAllocator heap;
  const auto n = static_cast<std::uint32_t>(std::string(token).size());
  UniString w(&heap);
  for (auto _ : state) {
    w.AssignLatin1(token, n);
    w.NormalizeForCompare(false);
    benchmark::DoNotOptimize(QV::IsElementKeyword(w, QV::Country::kDEU, 1, false));
  }
  ReportAllocations(state, heap);
}
BENCHMARK_CAPTURE(BM_NormalizeAndKeyword, street, "strasse");
BENCHMARK_CAPTURE(BM_NormalizeAndKeyword, punctuated, "st.-jean");

}  // namespace
