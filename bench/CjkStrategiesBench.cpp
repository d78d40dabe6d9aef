// Micro-benchmarks of the CJK parse strategies: loading the built-in token
// patterns into an address object's Japanese and Hong Kong engines (time,
// bytes and blocks per engine: the patterns are what an address object
// holds on top of its empty engines), the evaluation run over token lists
// of 1, 2, 4 and 9 lines with scripted scans (walk steps per line), and the
// punctuation clean-up of one element text.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/Allocator.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/StrategyMachine.h"
#include "cjk/machine/StrategySelection.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "text/UniString.h"

namespace {

// malloc with a count of the blocks handed out and the bytes still held.
class StrategyBenchHeap : public QV::ZBRL::Allocator {
 public:
  StrategyBenchHeap() : Allocator(UINT64_MAX, "Bench strategies") {}
  void* Allocate(std::uint64_t size) override {
    ++blocks;
    live += size;
    // A request for zero bytes still gets a one-byte block, because malloc(0) may return null.
    // `live` takes the size as asked, so such a block adds nothing to it.
    return std::malloc(size == 0 ? 1 : size);
  }
  void Free(void* pointer, std::uint64_t size) override {
    live -= size;
    std::free(pointer);
  }
  bool IsInUse() const override { return live != 0; }
  // Free does not lower this, so the difference of two readings counts every block handed out in
  // between, even those already returned. `live` gives the net bytes, provided Free gets the size
  // that was asked for.
  std::uint64_t blocks = 0;
  std::uint64_t live = 0;
};

// Scans that each add one token of the class scanned and move one
// character on; REST finds nothing (TOKEN_FOUND stays pending).
struct BenchScans : QV::CommandHandler {
  std::int32_t Execute(void* item) override {
    auto& record = *static_cast<QV::MachineRecord*>(item);
    ++scans;
    // Scan 30 is counted but leaves `nextEvent`, `Position` and the token list as they were, so
    // the record keeps the event set before the scan.
    if (record.commandId == 30) return 1;
    QV::MatchInfo info;
    info.group = record.lineIndex;
    record.parseItems->Append(QV::CjkTokenHandle::Make(
        record.parseItems->GetAllocator(), ClassOf(record.commandId), info));
    record.Position += 1;
    record.nextEvent = 2;
    return 1;
  }
  // Scan 27 has no case of its own and takes the default. Scan 30 does not get this far, because
  // Execute returns first.
  static std::int32_t ClassOf(std::int32_t scan) {
    switch (scan) {
      case 17: return QV::TOKEN_CLASS_CNTR;
      case 18: return QV::TOKEN_CLASS_PC;
      case 19: return QV::TOKEN_CLASS_PV;
      case 20: return QV::TOKEN_CLASS_LO;
      case 21: return QV::TOKEN_CLASS_DLO;
      case 22: return QV::TOKEN_CLASS_DDLO;
      case 23: return QV::TOKEN_CLASS_STREET;
      case 24: return QV::TOKEN_CLASS_HNO;
      case 25: return QV::TOKEN_CLASS_BLDG;
      case 26: return QV::TOKEN_CLASS_SBLDG;
      case 28: return QV::TOKEN_CLASS_CMP;
      case 29: return QV::TOKEN_CLASS_CONTACT;
      default: return QV::TOKEN_CLASS_POBOX_DESC;
    }
  }
  std::uint64_t scans = 0;
};

// The timed loop covers building and tearing down the context, machine and engine as well as the
// loading. The byte and block counters start after the engine is built, and they keep the figures
// of the last iteration.
void BM_PatternLoading(benchmark::State& state) {
  const auto country = static_cast<std::int32_t>(state.range(0));
  StrategyBenchHeap heap;
  QV::EventCommandRegistry registry(&heap);
  std::uint64_t bytes = 0;
  std::uint64_t blocks = 0;
  for (auto _ : state) {
    QV::ParseContext context(&heap, &heap, country);
    QV::StrategyMachine machine(&heap, &registry);
    QV::TokenStrategyEngine engine(&heap, &heap, nullptr, &context, country);
    const std::uint64_t liveBefore = heap.live;
    const std::uint64_t blocksBefore = heap.blocks;
    QV::StrategyBuildContext build(&heap, &machine, &engine);
    QV::SelectStrategy(build, country, 1);
    // Taken while `build` is still alive, so memory it holds itself is included. The bytes are net
    // of what the loading freed; the blocks are not.
    bytes = heap.live - liveBefore;
    blocks = heap.blocks - blocksBefore;
  }
  registry.Destroy();
  state.counters["bytes_per_engine"] = static_cast<double>(bytes);
  state.counters["allocs_per_engine"] = static_cast<double>(blocks);
}
BENCHMARK(BM_PatternLoading)->Arg(110)->Arg(93)->Unit(benchmark::kMicrosecond);

// One evaluation pass per line over Japan's tables for `lines` lines, from
// the last line to the first, as the evaluation machine drives it.
void BM_EvaluationWalk(benchmark::State& state) {
  const auto lines = static_cast<std::int32_t>(state.range(0));
  StrategyBenchHeap heap;
  BenchScans scans;
  QV::MachineCommandHandlers handlers;
  handlers.scan = &scans;
  QV::EventCommandRegistry registry(&heap);
  registry.RegisterEventsAndCommands(handlers);
  std::uint64_t steps = 0;
  std::uint64_t walks = 0;
  std::uint32_t largest = 0;
  std::uint32_t budgetOfLargest = 0;
  {
    QV::StrategyMachine machine(&heap, &registry);
    QV::StrategyMachine loader(&heap, &registry);
    QV::ParseContext context(&heap, &heap, 110);
    QV::TokenStrategyEngine engine(&heap, &heap, &machine, &context, 110);
    QV::StrategyBuildContext build(&heap, &loader, &engine);
    QV::SelectStrategy(build, 110, 1);
    // One line uses pattern list 1, two or more use list 0, so the figures for one line rest on
    // another list than the others.
    engine.SelectPatternList(lines < 2 ? 1 : 0);
    QV::ParseItemList tokens(&heap, &heap);
    QV::MachineRecord record(&heap, &tokens, &heap);
    for (auto _ : state) {
      tokens.Clear();
      record.lineCount = lines;
      for (std::int32_t line = lines - 1; line >= 0; --line) {
        record.lineIndex = line;
        record.Position = 0;
        record.NothingFound = 0;
        // Command 83 runs once per line, then each round runs 85, 86 and 79. A zero from 85, or
        // event 10 after 79, ends the line before its four rounds are used up.
        record.commandId = 83;
        engine.Execute(record);
        // Set after 83, so it overrides the event that command left. Later rounds are not reset
        // and start with what the previous 79 left.
        record.nextEvent = 12;
        for (int round = 0; round < 4; ++round) {
          record.commandId = 85;
          if (engine.Execute(record) == 0) break;
          record.commandId = 86;
          engine.Execute(record);
          // Read after 86 and before 79, once per walk. A round stopped by 85 adds neither steps
          // nor a walk.
          steps += engine.Scanner().StepsTaken();
          ++walks;
          // The budget is stored together with the steps, so that both counters describe the same
          // walk. On a tie the earlier walk stays.
          if (engine.Scanner().StepsTaken() > largest) {
            largest = engine.Scanner().StepsTaken();
            budgetOfLargest = engine.Scanner().StepBudget();
          }
          record.commandId = 79;
          engine.Execute(record);
          if (record.nextEvent == 10) break;
        }
      }
    }
    tokens.Clear();
    record.Destroy();
    engine.Reset();
  }
  registry.Destroy();
  // The total is divided by the lines here and by the iterations in the counter: 800 steps over 4
  // lines and 10 iterations give 20.
  state.counters["steps_per_line"] = benchmark::Counter(
      static_cast<double>(steps) / lines, benchmark::Counter::kAvgIterations);
  state.counters["walks_per_line"] = benchmark::Counter(
      static_cast<double>(walks) / lines, benchmark::Counter::kAvgIterations);
  state.counters["largest_walk"] = static_cast<double>(largest);
  state.counters["its_budget"] = static_cast<double>(budgetOfLargest);
}
BENCHMARK(BM_EvaluationWalk)->Arg(1)->Arg(2)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_NormalizePunctuation(benchmark::State& state) {
  const char16_t* texts[] = {u"東京都千代田区丸の内１－１（7F）", u"Flat 3/4, 12.5 Queen's Rd.",
                             u"A/B 3/4 ## 12;; x\r\n", u"本町三丁目"};
  std::vector<QV::UniString> sources;
  for (const char16_t* t : texts) {
    std::uint32_t n = 0;
    while (t[n] != 0) ++n;
    sources.push_back(QV::UniString::ConstructFromUnitsCounted(t, n));
  }
  for (auto _ : state) {
    for (const QV::UniString& s : sources) {
      // Normalising changes the string in place, so each pass needs a fresh copy, and the time
      // includes making it.
      QV::UniString copy(s);
      copy.NormalizePunctuation(state.range(0) != 0, false);
      benchmark::DoNotOptimize(copy.GetUnitLength());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sources.size()));
}
BENCHMARK(BM_NormalizePunctuation)->Arg(0)->Arg(1);

}  // namespace
