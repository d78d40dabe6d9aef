// Micro-benchmarks of the Korean element grammars (country 117).
//
// BM_KorFirstConstruction: the fourteen GrammarSets of a Korean machine
// made for the first time, each building its class's rule stack; counters
// "rule_blocks"/"rule_bytes" on the rule allocator and "default_blocks"/
// "default_bytes" on the default allocator (the combinator nodes), per set
// of fourteen. The sets are destroyed outside the timing.
//
// BM_KorWorkedExample: one scan of one grammar over its worked example
// (argument: element id), the stacks built beforehand.
//
// BM_KorLongLine: the country, postal-code and building scans (argument 0:
// element id) from position 0 over a line of 10, 100 and 1,000 characters
// (argument 1) that holds no match ahead of its end; "ns_per_char" is the
// time per character of the line.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Allocator.h"
#include "base/HeapManager.h"
#include "bench/MallocCounter.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "text/UniString.h"

namespace {

using namespace QV;

constexpr std::int32_t kKorea = 117;

std::int32_t ScannerClass(std::int32_t elementId) {
  static const std::int32_t classes[] = {
      TOKEN_CLASS_CNTR,    TOKEN_CLASS_PC,    TOKEN_CLASS_PV,         TOKEN_CLASS_LO,
      TOKEN_CLASS_DLO,     TOKEN_CLASS_DDLO,  TOKEN_CLASS_STREET,     TOKEN_CLASS_HNO,
      TOKEN_CLASS_BLDG,    TOKEN_CLASS_SBLDG, TOKEN_CLASS_POBOX_DESC, TOKEN_CLASS_CMP,
      TOKEN_CLASS_CONTACT, TOKEN_CLASS_REST};
  return classes[elementId - 17];
}

UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

// malloc with counts of the blocks handed out and the bytes still taken.
class RuleHeap : public ZBRL::Allocator {
 public:
  RuleHeap() : Allocator(UINT64_MAX, "Korean bench rules") {}
  void* Allocate(std::uint64_t size) override {
    ++blocks;
    live += size;
    return std::malloc(size == 0 ? 1 : size);
  }
  void Free(void* pointer, std::uint64_t size) override {
    live -= size;
    std::free(pointer);
  }
  bool IsInUse() const override { return live != 0; }
  std::uint64_t blocks = 0;
  std::uint64_t live = 0;
};

using Sets = std::vector<std::unique_ptr<GrammarSet>>;

Sets MakeSets(ZBRL::Allocator* rules, ZBRL::Allocator* contexts) {
  Sets sets;
  // The scanner set's order.
  for (std::int32_t id : {17, 18, 19, 20, 21, 22, 23, 24, 27, 25, 26, 28, 29, 30}) {
    sets.push_back(std::make_unique<GrammarSet>(rules, contexts, kKorea, id, ScannerClass(id)));
  }
  return sets;
}

void BM_KorFirstConstruction(benchmark::State& state) {
  RuleHeap rules;
  ZBRL::HeapManager contexts(1u << 20, "Korean bench contexts");
  ZBRL::Allocator* defaults = ZBRL::GetDefaultAllocator();
  std::uint64_t ruleBlocks = 0, ruleBytes = 0, defaultBlocks = 0, defaultBytes = 0;
  for (auto _ : state) {
    const std::uint64_t rulesBefore = rules.blocks;
    const std::uint64_t mallocsBefore = t_mallocs;
    const std::uint64_t defaultBefore = defaults->GetUsed();
    Sets sets = MakeSets(&rules, &contexts);
    state.PauseTiming();
    ruleBlocks += rules.blocks - rulesBefore;
    ruleBytes += rules.live;
    defaultBlocks += (t_mallocs - mallocsBefore) - (rules.blocks - rulesBefore);
    defaultBytes += defaults->GetUsed() - defaultBefore;
    sets.clear();
    state.ResumeTiming();
  }
  const auto avg = benchmark::Counter::kAvgIterations;
  state.counters["rule_blocks"] = benchmark::Counter(static_cast<double>(ruleBlocks), avg);
  state.counters["rule_bytes"] = benchmark::Counter(static_cast<double>(ruleBytes), avg);
  state.counters["default_blocks"] = benchmark::Counter(static_cast<double>(defaultBlocks), avg);
  state.counters["default_bytes"] = benchmark::Counter(static_cast<double>(defaultBytes), avg);
}
BENCHMARK(BM_KorFirstConstruction)->Unit(benchmark::kMicrosecond);

const char16_t* WorkedExample(std::int32_t elementId) {
  switch (elementId) {
    case 17: return u"서울 KOREA";
    case 18: return u"서울 강남구 06236";
    case 19: return u"청주시 충북도";
    case 20: return u"해운대구";
    case 21: return u"권선구 매송면";
    case 22: return u"홍길동";
    case 23: return u"중앙로 12번길 5";
    case 24: return u"5번지 1호";
    case 25: return u"101동 1502호 (잠실동, 리센츠아파트)";
    case 26: return u"101-302";
    case 27: return u"P.O. BOX 1234";
    case 28: return u"삼성전자有限公司";
    case 29: return u"홍길동";
    default: return u"  ;기타 메모\n둘째 줄";
  }
}

void ScanOnce(GrammarSet& set, ScanState& scan, const UniString& input) {
  scan.Reset();
  scan.BeginText();
  scan.position = 0;
  set.Run(scan, input);
  benchmark::DoNotOptimize(scan.position);
}

void BM_KorWorkedExample(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  ZBRL::HeapManager rules(1u << 24, "Korean bench rules");
  ZBRL::HeapManager contexts(1u << 22, "Korean bench contexts");
  GrammarSet set(&rules, &contexts, kKorea, id, ScannerClass(id));
  ScanState scan(&rules, &contexts);
  const UniString input = Text(WorkedExample(id));
  for (auto _ : state) ScanOnce(set, scan, input);
}
BENCHMARK(BM_KorWorkedExample)->DenseRange(17, 30);

// Korean address words without a country name, a code at a line end or a
// building word, repeated up to `length` characters.
std::u16string Line(std::size_t length) {
  const std::u16string filler = u"서울특별시 강남구 테헤란로 152 ";
  std::u16string text;
  while (text.size() < length) text += filler;
  text.resize(length);
  text.back() = u'가';
  return text;
}

void BM_KorLongLine(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  const auto length = static_cast<std::size_t>(state.range(1));
  ZBRL::HeapManager rules(1u << 24, "Korean bench rules");
  ZBRL::HeapManager contexts(1u << 24, "Korean bench contexts");
  GrammarSet set(&rules, &contexts, kKorea, id, ScannerClass(id));
  ScanState scan(&rules, &contexts);
  const UniString input = Text(Line(length));
  for (auto _ : state) ScanOnce(set, scan, input);
  state.counters["ns_per_char"] = benchmark::Counter(
      static_cast<double>(length), benchmark::Counter::kIsIterationInvariantRate |
                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_KorLongLine)->ArgsProduct({{17, 18, 25}, {10, 100, 1000}});

}  // namespace
