// Micro-benchmarks of the combination choice of the general parser: the
// choice over typical result sets (the readings the line hint inference
// gives formatted lines), the layout-inference-choice chain of one address,
// and the bounded worst case (20 slots of 11 readings: the 100,000
// combinations budget). Counters: combinations scored per call.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "parse/CombinationChoice.h"
#include "parse/LineHintInference.h"
#include "parse/LineLayoutSteps.h"
#include "parse/ParseWorkspace.h"
#include "parse/Tokenizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

struct Slots {
  std::int32_t hints[22][12] = {};
  std::int32_t scores[22][12] = {};
  std::int32_t zeros[22][12] = {};
  SlotAlternativesView View() const { return {hints, scores, zeros, zeros}; }
};

// n slots; slot k carries `readings` readings drawn from a street line, a
// postal-code-and-locality line and recipient readings, scored 50 to 60.
Slots TypicalSlots(int n, int readings) {
  static constexpr std::uint32_t kReadings[] = {D_ST,  C_PC | C_LO1, C_LO1, D_BLDG,
                                                R_ORG, R_DEP,        C_PC,  R_FCT};
  Slots s;
  for (int k = 1; k <= n; ++k)
    for (int a = 1; a <= readings; ++a) {
      s.hints[k][a] = static_cast<std::int32_t>(kReadings[(k + a) % 8]);
      s.scores[k][a] = a % 2 ? 60 : 50;
    }
  return s;
}

void Choose(benchmark::State& state, const Slots& s, std::uint64_t n) {
  CombinationScoringContext context;
  context.country = Country::kDEU;
  context.formattedLines = true;
  CombinationHolder held;
  std::uint64_t scored = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChooseBestCombinations(s.View(), n, context, held));
    scored += held.scored;
  }
  state.counters["scored/call"] = benchmark::Counter(static_cast<double>(scored),
                                                     benchmark::Counter::kAvgIterations);
}

// 2 to 8 lines of 3 to 5 readings each.
void BM_ChooseTypical(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), readings = static_cast<int>(state.range(1));
  Choose(state, TypicalSlots(n, readings), static_cast<std::uint64_t>(n));
}
BENCHMARK(BM_ChooseTypical)->Args({2, 5})->Args({3, 5})->Args({4, 4})->Args({6, 3})->Args({8, 3});

// Twenty slots of eleven equal readings: nothing can be skipped, so the
// budget of 100,000 scored combinations ends the call.
void BM_ChooseWorstCase(benchmark::State& state) {
  Slots s;
  for (int k = 1; k <= 20; ++k)
    for (int a = 1; a <= 11; ++a) {
      s.hints[k][a] = static_cast<std::int32_t>(X_RES);
      s.scores[k][a] = 50;
    }
  Choose(state, s, 20);
}
BENCHMARK(BM_ChooseWorstCase)->Unit(benchmark::kMillisecond);

// Layout, inference and choice of one three-line German address whose lines
// no grammar recognised.
void BM_LayoutInferChoose(benchmark::State& state) {
  Tokenizer tokenizer(nullptr, Country::kDEU);
  const std::u16string lines[] = {u"Hauptstrasse 5", u"10115", u"Berlin"};
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
  OriginRecord origin;
  for (std::uint64_t i = 0; i < 3; ++i) {
    const std::uint64_t start = tokenizer.GetTokenCount();
    tokenizer.AddText(UniString::ConstructFromUnitsCounted(
                          lines[i].data(), static_cast<std::uint32_t>(lines[i].size())),
                      1, i + 1, origin, 0);
    spans.push_back({start, tokenizer.GetTokenCount() - start});
  }
  const TokenRange whole = TokenRange::ConstructWhole(tokenizer);
  ParseWorkspace ws(ZBRL::GetDefaultAllocator(), whole);
  ws.CountryIndex = Country::kDEU;
  ws.FormattedLines.Lines.Emplace(TokenRange::ConstructSub(whole, 0, 0));
  for (auto [start, count] : spans)
    ws.FormattedLines.Lines.Emplace(TokenRange::ConstructSub(whole, start, count));
  const LineLayoutSettings settings{6, 0, 4};
  CombinationHolder held;
  std::uint64_t scored = 0;
  for (auto _ : state) {
    ws.FormattedLines.CandidateCount = 0;
    ApplyFormattedLineLayout(ws, settings);
    InferLineHints(ws, ws.FormattedLines, settings.formatType, false, false);
    benchmark::DoNotOptimize(ChooseCombinations(ws, ws.FormattedLines, 6, 0, held));
    scored += held.scored;
  }
  state.counters["scored/call"] = benchmark::Counter(static_cast<double>(scored),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LayoutInferChoose);

}  // namespace
}  // namespace QV
