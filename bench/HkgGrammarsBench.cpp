// Micro-benchmarks of the Hong Kong element grammars.
//
// BM_HkgFirstConstruction: one object of each of the fourteen classes
// while none exists (so every class builds its rules), then letting them
// go; "ruleBlocks" and "ruleBytes" are what the grammars' own allocator
// handed out (the combinator nodes come from the process's default
// allocator, which is not counted here).
//
// BM_HkgExampleScan/ID: one scan of element ID over each of its worked
// examples. BM_HkgLine/ID/N: the scanner of element ID (23 street, 25
// building, 26 sub-building) at the start of a line of N characters;
// "perChar" is the time per character of the line, so the figure at 1,000
// against the one at 10 shows how the scan grows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Allocator.h"
#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "text/UniString.h"

namespace {

using namespace QV;

constexpr std::int32_t kHongKong = 93;

// malloc with counts of the blocks and bytes handed out.
class BlockCounter : public ZBRL::Allocator {
 public:
  BlockCounter() : Allocator(UINT64_MAX, "Bench HKG") {}
  void* Allocate(std::uint64_t size) override {
    ++blocks;
    bytes += size;
    return std::malloc(size == 0 ? 1 : size);
  }
  void Free(void* pointer, std::uint64_t) override { std::free(pointer); }
  bool IsInUse() const override { return false; }
  std::uint64_t blocks = 0;
  std::uint64_t bytes = 0;
};

UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

void Scan(GrammarSet& set, ZBRL::Allocator* rules, ZBRL::Allocator* contexts,
          const UniString& text) {
  ScanState state(rules, contexts);
  state.BeginText();
  set.Run(state, text);
  benchmark::DoNotOptimize(state.ItemCount());
}

void BM_HkgFirstConstruction(benchmark::State& state) {
  BlockCounter rules;
  ZBRL::HeapManager contexts(1u << 20, "Bench contexts");
  for (auto _ : state) {
    std::vector<std::unique_ptr<GrammarSet>> sets;
    for (std::int32_t id = 17; id <= 30; ++id) {
      sets.push_back(std::make_unique<GrammarSet>(&rules, &contexts, kHongKong, id,
                                                  TOKEN_CLASS_NONE));
    }
  }
  state.counters["ruleBlocks"] = benchmark::Counter(static_cast<double>(rules.blocks),
                                                    benchmark::Counter::kAvgIterations);
  state.counters["ruleBytes"] = benchmark::Counter(static_cast<double>(rules.bytes),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HkgFirstConstruction)->Unit(benchmark::kMillisecond);

const std::map<std::int32_t, std::vector<std::u16string>>& Examples() {
  static const std::map<std::int32_t, std::vector<std::u16string>> examples = {
      {17, {u"HONGKONG (K.K.T.)", u"中國香港", u"香港仔"}},
      {18, {u"123456", u"123 456", u"123-456"}},
      {19, {u"香港島中西區", u"九龍九龍城紅磡", u"新界元朗潭尾"}},
      {20, {u"元朗", u"新界元朗", u"上環 德輔道"}},
      {21, {u"上嶺皮", u"上攸田村"}},
      {23, {u"12号中山路", u"德輔道西123號", u"8號貨櫃碼頭", u"時代廣場", u"道5"}},
      {24, {u"12號-14號", u"12A3", u"東3号"}},
      {25, {u"海景花園第3座", u"海景花園3期", u"第3座", u"12A苑", u"1號"}},
      {26, {u"12室", u"3-5F", u"天台3樓", u"地下保安部"}},
      {27, {u"PO BOX 123456-7890"}},
      {28, {u"ABC有限公司", u"ABC投资有限公司"}},
      {29, {u"ABC会员12345", u"王昌"}},
      {30, {u"ab\ncd"}}};
  return examples;
}

void BM_HkgExampleScan(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  ZBRL::HeapManager rules(1u << 24, "Bench rules");
  ZBRL::HeapManager contexts(1u << 22, "Bench contexts");
  GrammarSet set(&rules, &contexts, kHongKong, id, TOKEN_CLASS_NONE);
  std::vector<UniString> texts;
  for (const std::u16string& t : Examples().at(id)) texts.push_back(Text(t));
  for (auto _ : state) {
    for (const UniString& t : texts) Scan(set, &rules, &contexts, t);
  }
}
BENCHMARK(BM_HkgExampleScan)
    ->Arg(17)->Arg(18)->Arg(19)->Arg(20)->Arg(21)->Arg(23)->Arg(24)->Arg(25)->Arg(26)->Arg(27)
    ->Arg(28)->Arg(29)->Arg(30)->Unit(benchmark::kMicrosecond);

// A line of `length` characters that begins with the element's part of an
// address and goes on with the rest of it, repeated.
std::u16string Line(std::int32_t id, std::size_t length) {
  std::u16string text;
  const std::u16string filler = id == 25   ? u"海景花園第3座10樓A室 德輔道中123號"
                                : id == 26 ? u"10樓A室 德輔道中123號海景花園第3座"
                                           : u"德輔道中123號海景花園第3座10樓A室 ";
  while (text.size() < length) text += filler;
  text.resize(length);
  return text;
}

void BM_HkgLine(benchmark::State& state) {
  ZBRL::HeapManager rules(1u << 24, "Bench rules");
  ZBRL::HeapManager contexts(1u << 22, "Bench contexts");
  const auto id = static_cast<std::int32_t>(state.range(0));
  GrammarSet set(&rules, &contexts, kHongKong, id, TOKEN_CLASS_NONE);
  const UniString text = Text(Line(id, static_cast<std::size_t>(state.range(1))));
  std::uint64_t chars = 0;
  for (auto _ : state) {
    Scan(set, &rules, &contexts, text);
    chars += text.GetCharLength();
  }
  state.counters["perChar"] = benchmark::Counter(
      static_cast<double>(chars), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HkgLine)
    ->ArgsProduct({{23, 25, 26}, {10, 100, 1000}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
