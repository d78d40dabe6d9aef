// Micro-benchmarks of the fourteen Chinese element grammars.
//
// BM_ChineseFirstConstruction: making one object of each of the fourteen
// classes while none exists (so every class builds its rules) and letting
// them go; "nodes" is the number of distinct rule nodes reachable from the
// fourteen stacks, "ruleBlocks" the blocks taken from the grammars'
// allocator.
//
// BM_ChineseAddressScans: the fourteen scanners at every position of five
// addresses; BM_ChineseLineScans/N the same over a line of N characters;
// BM_ChineseElementLine/ID one scanner at every position of a 150-character
// line, which shows the slowest scanner. "perPos" is the time per start
// position and scanner, "allocs" the context blocks per scan.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Allocator.h"
#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/Rule.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "text/UniString.h"

namespace {

using namespace QV;

constexpr std::int32_t kChina = 42;

// malloc with a count of the blocks handed out.
class BlockCounter : public ZBRL::Allocator {
 public:
  BlockCounter() : Allocator(UINT64_MAX, "Bench CHN") {}
  void* Allocate(std::uint64_t size) override {
    ++blocks;
    return std::malloc(size == 0 ? 1 : size);
  }
  void Free(void* pointer, std::uint64_t) override { std::free(pointer); }
  bool IsInUse() const override { return false; }
  std::uint64_t blocks = 0;
};

UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

void CountNodes(const Rule* rule, std::unordered_set<const Rule*>& seen) {
  if (rule == nullptr || rule == GetSharedNullRule() || !seen.insert(rule).second) return;
  CountNodes(rule->GetLeft(), seen);
  CountNodes(rule->GetRight(), seen);
}

struct Scanners {
  explicit Scanners(ZBRL::Allocator* rules, ZBRL::Allocator* contexts) {
    for (std::int32_t id = 17; id <= 30; ++id) {
      sets.push_back(std::make_unique<GrammarSet>(rules, contexts, kChina, id, TOKEN_CLASS_NONE));
    }
  }
  std::vector<std::unique_ptr<GrammarSet>> sets;
};

// Runs `set` at every position of `text`; answers the positions scanned.
std::uint64_t ScanEveryPosition(GrammarSet& set, ZBRL::Allocator* rules,
                                ZBRL::Allocator* contexts, const UniString& text) {
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t start = 0; start <= length; ++start) {
    ScanState state(rules, contexts);
    state.BeginText();
    state.position = start;
    set.Run(state, text);
    benchmark::DoNotOptimize(state.ItemCount());
  }
  return static_cast<std::uint64_t>(length) + 1;
}

const std::vector<std::u16string>& Addresses() {
  static const std::vector<std::u16string> addresses = {
      u"北京市朝阳区建国路88号",
      u"广西壮族自治区南宁市青秀区新塘镇新村镇",
      u"上海市浦东新区阳光小区翠竹苑3号楼2单元501室",
      u"100080 北京市海淀区中关村大街5号中信大厦12楼",
      u"P.O. BOX. 56-78, 北京华联商厦有限公司 张三会员 12345"};
  return addresses;
}

std::u16string Line(std::size_t length) {
  std::u16string text;
  const std::u16string filler = u"北京市朝阳区建国路88号阳光小区 ";
  while (text.size() < length) text += filler;
  text.resize(length);
  return text;
}

void BM_ChineseFirstConstruction(benchmark::State& state) {
  BlockCounter rules;
  ZBRL::HeapManager contexts(1u << 20, "Bench contexts");
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    Scanners scanners(&rules, &contexts);
    state.PauseTiming();
    std::unordered_set<const Rule*> seen;
    for (auto& set : scanners.sets) {
      const RuleStack* stack = set->GetRuleStack();
      for (std::uint64_t i = 0; stack != nullptr && i < stack->GetCount(); ++i) {
        CountNodes(stack->At(i).node, seen);
      }
    }
    nodes = seen.size();
    state.ResumeTiming();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["ruleBlocks"] = benchmark::Counter(static_cast<double>(rules.blocks),
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChineseFirstConstruction)->Unit(benchmark::kMillisecond);

void ScanAll(benchmark::State& state, const std::vector<UniString>& texts) {
  ZBRL::HeapManager rules(1u << 24, "Bench rules");
  BlockCounter contexts;
  Scanners scanners(&rules, &contexts);
  std::uint64_t positions = 0;
  const std::uint64_t before = contexts.blocks;
  for (auto _ : state) {
    for (const UniString& text : texts) {
      for (auto& set : scanners.sets) positions += ScanEveryPosition(*set, &rules, &contexts, text);
    }
  }
  state.counters["perPos"] = benchmark::Counter(
      static_cast<double>(positions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs"] = static_cast<double>(contexts.blocks - before) /
                             static_cast<double>(positions == 0 ? 1 : positions);
}

void BM_ChineseAddressScans(benchmark::State& state) {
  std::vector<UniString> texts;
  for (const std::u16string& a : Addresses()) texts.push_back(Text(a));
  ScanAll(state, texts);
}
BENCHMARK(BM_ChineseAddressScans)->Unit(benchmark::kMicrosecond);

void BM_ChineseLineScans(benchmark::State& state) {
  ScanAll(state, {Text(Line(static_cast<std::size_t>(state.range(0))))});
}
BENCHMARK(BM_ChineseLineScans)->Arg(10)->Arg(50)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_ChineseElementLine(benchmark::State& state) {
  ZBRL::HeapManager rules(1u << 24, "Bench rules");
  BlockCounter contexts;
  GrammarSet set(&rules, &contexts, kChina, static_cast<std::int32_t>(state.range(0)),
                 TOKEN_CLASS_NONE);
  const UniString text = Text(Line(150));
  std::uint64_t positions = 0;
  for (auto _ : state) positions += ScanEveryPosition(set, &rules, &contexts, text);
  state.counters["perPos"] = benchmark::Counter(
      static_cast<double>(positions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChineseElementLine)->DenseRange(17, 30)->Unit(benchmark::kMicrosecond);

}  // namespace
