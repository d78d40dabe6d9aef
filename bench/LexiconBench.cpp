// Micro-benchmarks of the lexicon lookups: the tokenizer's byte lookup, the
// normalising word-class lookup (hit, miss, "$$$" fallback) and the country
// lookup, with the heap blocks each takes (inline words take none), and the
// dictionary lookup over tables of very different sizes (the cost must not
// grow with the number of keys).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "CountingAllocator.h"
#include "base/Allocator.h"
#include "lexicon/CountryRecognitionDictionary.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "text/constants/CountryIndex.h"

namespace {

using QV::UniString;

using QV::bench::CountingAllocator;
using QV::bench::ReportAllocations;

void BM_LookupWordClassEntry(benchmark::State& state, const char* key) {
  const auto n = static_cast<std::uint32_t>(std::strlen(key));
  QV::WordClassHit hit{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        QV::LookupWordClassEntry(nullptr, reinterpret_cast<const std::uint8_t*>(key), n, hit));
  }
}
BENCHMARK_CAPTURE(BM_LookupWordClassEntry, hit, "ROAD$$$");
BENCHMARK_CAPTURE(BM_LookupWordClassEntry, miss, "MAINGBR");

void BM_LookupWordClass(benchmark::State& state, const char* word) {
  CountingAllocator heap;
  const auto n = static_cast<std::uint32_t>(std::strlen(word));
  UniString w(&heap);
  std::uint32_t entry = 0;
  for (auto _ : state) {
    w.AssignLatin1(word, n);
    benchmark::DoNotOptimize(QV::LookupWordClass(w, QV::Country::kDEU, true, entry));
  }
  ReportAllocations(state, heap);
}
BENCHMARK_CAPTURE(BM_LookupWordClass, hit_own, "Stra\xDF" "e");
BENCHMARK_CAPTURE(BM_LookupWordClass, fallback_general, "Road");
BENCHMARK_CAPTURE(BM_LookupWordClass, miss, "Hauptbahnhof");

void BM_FindDictionaryEntry(benchmark::State& state, const char* word) {
  CountingAllocator heap;
  const auto n = static_cast<std::uint32_t>(std::strlen(word));
  UniString w(&heap);
  for (auto _ : state) {
    w.AssignLatin1(word, n);
    benchmark::DoNotOptimize(QV::FindDictionaryEntry(w));
  }
  ReportAllocations(state, heap);
}
BENCHMARK_CAPTURE(BM_FindDictionaryEntry, code, "deu");
BENCHMARK_CAPTURE(BM_FindDictionaryEntry, name, "Deutschland");
BENCHMARK_CAPTURE(BM_FindDictionaryEntry, miss, "Nowhere Land");

// One key looked up in tables of 1 to thousands of keys.
void BM_KeywordTableSize(benchmark::State& state) {
  const QV::KeywordTableId table = static_cast<QV::KeywordTableId>(state.range(0));
  static const char kKey[] = "NEWSOUTHWALESAUS";
  state.counters["keys"] = static_cast<double>(QV::kBuiltInKeywordTables[table]->n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(QV::LookupKeywordTableBytes(
        reinterpret_cast<const std::uint8_t*>(kKey), sizeof kKey - 1, table));
  }
}
BENCHMARK(BM_KeywordTableSize)->Arg(13)->Arg(3)->Arg(12)->Arg(11);

}  // namespace
