// Micro-benchmarks of the Japanese street (element 23) and house-number
// (element 24) grammars of country 110.
//
// BM_JpnStreetHnoFirstConstruction: the GrammarSet of one element (argument)
// made for the first time, building its class's rule stack; "allocs" counts
// the rule heap's blocks. Destroyed outside the timing.
//
// BM_JpnStreetHnoLine: one grammar (argument 0: element id) tried at every
// position of an address line (argument 1: 0 Kanji, 1 Kana, 2 Latin) of 10,
// 100 and 1,000 characters (argument 2), as the scanners may ask for it;
// "ns_per_attempt" is the mean time of one attempt, "worst_ns" the slowest
// attempt seen.
//
// BM_JpnStreetHnoSlowestRule: each start rule of one grammar (argument 0)
// run alone at every position of the 100-character Kanji line; the index of
// the slowest rule and its time per attempt are the counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "cjk/framework/GrammarRun.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "text/UniString.h"

namespace {

using namespace QV;

constexpr std::int32_t kJapan = 110;

std::int32_t ScannerClass(std::int32_t elementId) {
  return elementId == 23 ? TOKEN_CLASS_STREET : TOKEN_CLASS_NR1;
}

UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

// Address pieces of one script repeated up to `length` characters.
std::u16string Line(std::int64_t script, std::size_t length) {
  static const std::u16string pieces[3] = {
      u"北一条西二丁目中央通烏丸東入本町三番地五号 ",
      u"さくらハイツ イロハ ニホヘト みどりのまち ",
      u"KITA 1 JO NISHI 2 CHOME 3-5 HONCHO, "};
  std::u16string text;
  while (text.size() < length) text += pieces[script];
  text.resize(length);
  return text;
}

void BM_JpnStreetHnoFirstConstruction(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  bench::CountingAllocator rules;
  ZBRL::HeapManager contexts(1u << 20, "Japanese bench contexts");
  std::int64_t blocks = 0;
  for (auto _ : state) {
    const std::int64_t before = rules.count;
    auto set = std::make_unique<GrammarSet>(&rules, &contexts, kJapan, id, ScannerClass(id));
    blocks += rules.count - before;
    state.PauseTiming();
    set.reset();
    state.ResumeTiming();
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_JpnStreetHnoFirstConstruction)->Arg(23)->Arg(24)->Unit(benchmark::kMicrosecond);

void BM_JpnStreetHnoLine(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  const auto length = static_cast<std::size_t>(state.range(2));
  ZBRL::HeapManager rules(1u << 26, "Japanese bench rules");
  ZBRL::HeapManager contexts(1u << 26, "Japanese bench contexts");
  GrammarSet set(&rules, &contexts, kJapan, id, ScannerClass(id));
  ScanState scan(&rules, &contexts);
  const UniString input = Text(Line(state.range(1), length));
  const auto n = static_cast<std::int32_t>(input.GetCharLength());
  double worst = 0;
  for (auto _ : state) {
    for (std::int32_t start = 0; start < n; ++start) {
      const auto t0 = std::chrono::steady_clock::now();
      scan.Reset();
      scan.BeginText();
      scan.position = start;
      set.Run(scan, input);
      benchmark::DoNotOptimize(scan.position);
      const std::chrono::duration<double, std::nano> d = std::chrono::steady_clock::now() - t0;
      worst = std::max(worst, d.count());
    }
  }
  state.counters["ns_per_attempt"] = benchmark::Counter(
      static_cast<double>(n),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["worst_ns"] = worst;
}
BENCHMARK(BM_JpnStreetHnoLine)
    ->ArgsProduct({{23, 24}, {0, 1, 2}, {10, 100, 1000}})
    ->Unit(benchmark::kMicrosecond);

void BM_JpnStreetHnoSlowestRule(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  ZBRL::HeapManager rules(1u << 26, "Japanese bench rules");
  ZBRL::HeapManager contexts(1u << 26, "Japanese bench contexts");
  GrammarSet set(&rules, &contexts, kJapan, id, ScannerClass(id));
  const UniString input = Text(Line(0, 100));
  const auto n = static_cast<std::int32_t>(input.GetCharLength());
  const RuleStack* stack = set.GetRuleStack();
  double slowest = 0;
  std::uint64_t slowestIndex = 0;
  for (auto _ : state) {
    for (std::uint64_t k = 0; k < stack->GetCount(); ++k) {
      RuleStack one(&rules);
      one.Push(stack->At(k));
      ScanState scan(&rules, &contexts);
      const auto t0 = std::chrono::steady_clock::now();
      for (std::int32_t start = 0; start < n; ++start) {
        scan.Reset();
        scan.BeginText();
        scan.position = start;
        RunGrammarStack(&one, scan, input, &contexts, ScannerClass(id), true);
        benchmark::DoNotOptimize(scan.position);
      }
      const std::chrono::duration<double, std::nano> d = std::chrono::steady_clock::now() - t0;
      if (d.count() / n > slowest) {
        slowest = d.count() / n;
        slowestIndex = k;
      }
    }
  }
  state.counters["slowest_rule"] = static_cast<double>(slowestIndex);
  state.counters["slowest_ns_per_attempt"] = slowest;
}
BENCHMARK(BM_JpnStreetHnoSlowestRule)->Arg(23)->Arg(24)->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
