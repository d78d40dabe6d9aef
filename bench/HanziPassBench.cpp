// Micro-benchmarks of the Hanzi romanisation: passes 7 and 8 per character on
// a 200-character Chinese address (the counter "allocs" is the blocks taken
// per call, the output block only) and one longest-word lookup in the
// Chinese word dictionary.

#include <benchmark/benchmark.h>

#include <string>

#include "CountingAllocator.h"
#include "text/passes/HanziRomanization.h"
#include "text/tables/HanziWordDictionary.h"
#include "text/UniString.h"

namespace {

using QV::UniString;
using QV::bench::CountingAllocator;
using QV::bench::ReportAllocations;

// 200 characters: a Chinese address with digits and punctuation, repeated.
std::u16string Address200() {
  const std::u16string piece = u"广东省广州市天河区天河路208号粤海天河城大厦1201室，";
  std::u16string text;
  while (text.size() < 200) text += piece;
  text.resize(200);
  return text;
}

void BM_HanziPass(benchmark::State& state, int (*pass)(UniString&, std::int32_t)) {
  CountingAllocator heap;
  const std::u16string text = Address200();
  const UniString source = UniString::ConstructFromUnitsCountedWithAllocator(
      &heap, text.data(), static_cast<std::uint32_t>(text.size()));
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    state.PauseTiming();
    UniString s(source);
    const std::int64_t copied = heap.count;
    state.ResumeTiming();
    pass(s, 0);
    benchmark::DoNotOptimize(s.GetUnitLength());
    state.PauseTiming();
    heap.count = copied;  // count the pass's blocks only
    state.ResumeTiming();
  }
  ReportAllocations(state, heap, before);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 200);
}
BENCHMARK_CAPTURE(BM_HanziPass, pinyin_pass7, QV::RomanizeHanziPinyin);
BENCHMARK_CAPTURE(BM_HanziPass, cantonese_pass8, QV::RomanizeHanziCantonese);

void BM_FindLongestHanziWord(benchmark::State& state) {
  const std::u16string text = Address200();
  const QV::HanziWordDictionary& dictionary = QV::HanziWordDictionary::Builtin();
  std::size_t at = 0;
  for (auto _ : state) {
    std::uint32_t length = 0, entry = 0;
    dictionary.FindLongest(text.data() + at, text.size() - at, length, entry);
    benchmark::DoNotOptimize(entry);
    at = at + 1 < text.size() ? at + 1 : 0;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_FindLongestHanziWord);

}  // namespace
