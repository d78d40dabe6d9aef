// Micro-benchmarks of the Japanese conversion: passes 10, 23 and 9 per
// character of a 40-character Japanese address (the counter "allocs" is the
// blocks taken per call), one key test of the reading dictionary and one
// longest-word lookup.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "text/japanese/KanaWords.h"
#include "text/passes/JapanesePasses.h"
#include "text/passes/JapaneseReadingDictionary.h"
#include "text/UniString.h"

namespace {

using QV::UniString;
using QV::bench::CountingAllocator;
using QV::bench::ReportAllocations;

// 40 characters: a Sapporo address in ideographs, digits and kana.
std::u16string Address40() {
  // The literal is already 40 UTF-16 units long. The resize holds that length if the text is
  // edited, cutting a longer one and filling a shorter one with null characters. The benchmarks
  // below repeat the number 40, so change them together.
  std::u16string text = u"北海道札幌市中央区北一条西二丁目一番地さっぽろびる１２３号室トウキョウ東京都港区";
  text.resize(40);
  return text;
}

void BM_JapanesePass(benchmark::State& state, int (*pass)(UniString&, std::int32_t)) {
  CountingAllocator heap;
  const std::u16string text = Address40();
  const UniString source = UniString::ConstructFromUnitsCountedWithAllocator(
      &heap, text.data(), static_cast<std::uint32_t>(text.size()));
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    state.PauseTiming();
    // A pass gets its text by non-const reference, so each iteration works on a fresh copy, made
    // while the clock is stopped.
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
  // Counts characters rather than calls: 1,000 iterations report 40,000 items.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 40);
}
BENCHMARK_CAPTURE(BM_JapanesePass, pass10, QV::RomanizeJapanese);
BENCHMARK_CAPTURE(BM_JapanesePass, pass23, QV::RomanizeJapaneseAddress);
BENCHMARK_CAPTURE(BM_JapanesePass, pass9, QV::RomanizeKana);

void BM_FindReadingEntry(benchmark::State& state) {
  const QV::JapaneseReadingDictionary& d = QV::JapaneseReadingDictionary::Builtin();
  const std::u16string words[] = {u"東京都", u"札幌市中央区", u"北海道", u"東京都港区"};
  // The keys are built before the loop, so the conversion to bytes isn't timed.
  std::vector<std::vector<std::uint8_t>> keys;
  for (const std::u16string& w : words) {
    std::vector<std::uint8_t> key;
    for (char16_t u : w) {
      // Low byte first, then high byte: 東 (U+6771) becomes 0x71, 0x67. The length passed to the
      // lookup is therefore in bytes, 6 for the three characters of 東京都.
      key.push_back(static_cast<std::uint8_t>(u & 0xFF));
      key.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    keys.push_back(key);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& k = keys[i];
    benchmark::DoNotOptimize(d.FindReadingEntry(k.data(), static_cast<std::uint32_t>(k.size())));
    i = (i + 1) % keys.size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_FindReadingEntry);

void BM_LookupLongestReading(benchmark::State& state) {
  const std::u16string text = Address40();
  const UniString source =
      UniString::ConstructFromUnitsCounted(text.data(), static_cast<std::uint32_t>(text.size()));
  UniString result;
  std::uint32_t at = 0;
  for (auto _ : state) {
    // The last field is the smaller of 53 and the characters left from at: 40 at position 0, 1 at
    // position 39. The window is built anew each time, so a change the lookup makes to it can't
    // reach the next iteration.
    QV::ReadingWindow window{&source, 40, at, 40 - at < 53 ? 40 - at : 53};
    QV::LookupLongestReading(result, source, window);
    benchmark::DoNotOptimize(window.count);
    // Moves the start on by one and wraps after 39, so the window never becomes empty and the time
    // is an average over all 40 start positions.
    at = at + 1 < 40 ? at + 1 : 0;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_LookupLongestReading);

void BM_FindKanaWord(benchmark::State& state) {
  const std::u16string words[] = {u"サッポロシ", u"アイオイドオリ", u"トウキョウト", u"ヨコハマエキマエ"};
  std::size_t i = 0;
  for (auto _ : state) {
    std::uint16_t length = 0;
    benchmark::DoNotOptimize(QV::JapaneseNormalizer::FindKanaWord(words[i].c_str(), length));
    // The 4 is the size of words and has to follow it: with a larger array the extra words would
    // go unmeasured, with a smaller one the index would run past the end.
    i = (i + 1) % 4;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_FindKanaWord);

}  // namespace
