// Micro-benchmarks of the processor tokenizer's word handling on typical
// street texts: the variant pattern of a word (a table hit, a rule that
// derives a short form, a miss), the number-word normalisation of a line
// and the classification of a phrase. The "allocs" counter shows the heap
// blocks per call taken from the pattern's allocator.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/CountingAllocator.h"
#include "text/ByteText.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "words/NumberPhrases.h"
#include "words/NumberWordConversions.h"
#include "words/VariantPatternBuilder.h"

namespace {

using namespace QV;

UniString Word(const char16_t* units) {
  std::uint32_t n = 0;
  while (units[n] != 0) ++n;
  return UniString::ConstructFromUnitsCounted(units, n);
}

void BuildPattern(benchmark::State& state, Country::Index country, const char16_t* text,
                  std::uint32_t kind, std::uint32_t position) {
  bench::CountingAllocator heap;
  VariantPatternBuilder builder;
  builder.Construct(&heap, country);
  const UniString word = Word(text);
  UniString pattern;
  for (auto _ : state) {
    benchmark::DoNotOptimize(builder.BuildWordPattern(pattern, word, kind, position));
  }
  bench::ReportAllocations(state, heap);
}

void BM_BuildWordPatternTableHit(benchmark::State& state) {
  BuildPattern(state, Country::kFRA, u"PTE", 0, kWordBetween);  // row 48 of 66
}
BENCHMARK(BM_BuildWordPatternTableHit);

void BM_BuildWordPatternSaint(benchmark::State& state) {
  BuildPattern(state, Country::kDEU, u"ST.PETER", 0, kWordOnly);
}
BENCHMARK(BM_BuildWordPatternSaint);

void BM_BuildWordPatternFloor(benchmark::State& state) {
  BuildPattern(state, Country::kGBR, u"TWELVETH FLOOR", 0, kWordOnly);
}
BENCHMARK(BM_BuildWordPatternFloor);

void BM_BuildWordPatternMiss(benchmark::State& state) {
  BuildPattern(state, Country::kFRA, u"REPUBLIQUE", 0, kWordBetween);
}
BENCHMARK(BM_BuildWordPatternMiss);

void BM_NormalizeNumberWords(benchmark::State& state) {
  ByteText line = ByteText::ConstructFromText("TWENTY FIRST AVENUE NORTH ONE HUNDRED");
  ByteText out;
  for (auto _ : state) benchmark::DoNotOptimize(NormalizeNumberWords(&out, &line));
}
BENCHMARK(BM_NormalizeNumberWords);

void BM_ClassifyNumberPhrase(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProcessorNumbers::ClassifyNumberPhrase("TWENTY FIRST STREET"));
  }
}
BENCHMARK(BM_ClassifyNumberPhrase);

}  // namespace
