// Micro-benchmarks of the Taiwanese (country 218) and Macanese (130)
// element grammars.
//
// BM_TwnMacFirstConstruction: the fourteen GrammarSets of a machine of the
// country (argument) made for the first time, each building its class's
// rule stack; "mallocs" counts the heap blocks taken per set of fourteen.
// The sets are destroyed outside the timing.
//
// BM_TwnMacEveryPosition: one element's grammar (argument 1) of the country
// (argument 0) scanned from every position of five addresses of that
// country; "ns_per_position" is the time per scan, "mallocs_per_scan" the
// heap blocks a scan takes and "memo_entries" the named-rule results the
// scans record.
//
// BM_TwnMacLongLine: the Taiwanese street, the Macanese street and building
// and both country grammars (arguments 0 and 1) from position 0 over a line
// of 10 to 150 characters (argument 2) that holds nothing they take ahead of
// its end; "ns_per_char" is the time per character of the line.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "bench/MallocCounter.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/RuleMemo.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "text/UniString.h"

namespace {

using namespace QV;

constexpr std::int32_t kTaiwan = 218;
constexpr std::int32_t kMacau = 130;

std::int32_t ElementClass(std::int32_t elementId) {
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

void BM_TwnMacFirstConstruction(benchmark::State& state) {
  const auto country = static_cast<std::int32_t>(state.range(0));
  ZBRL::HeapManager rules(1u << 26, "TWN/MAC bench rules");
  ZBRL::HeapManager contexts(1u << 20, "TWN/MAC bench contexts");
  std::uint64_t mallocs = 0;
  for (auto _ : state) {
    const std::uint64_t before = t_mallocs;
    std::vector<std::unique_ptr<GrammarSet>> sets;
    for (std::int32_t id = 17; id <= 30; ++id) {
      sets.push_back(
          std::make_unique<GrammarSet>(&rules, &contexts, country, id, ElementClass(id)));
    }
    state.PauseTiming();
    mallocs += t_mallocs - before;
    sets.clear();
    state.ResumeTiming();
  }
  state.counters["mallocs"] =
      benchmark::Counter(static_cast<double>(mallocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwnMacFirstConstruction)->Arg(kTaiwan)->Arg(kMacau)->Unit(benchmark::kMicrosecond);

const std::vector<std::u16string>& Addresses(std::int32_t country) {
  static const std::vector<std::u16string> taiwan = {
      u"民生東路三段5巷10弄3號", u"100 臺北市中正區仁愛里12鄰", u"台北科技有限公司",
      u"TAIPEI CITY 阳光花园3期", u"臺灣 TWN 5號之1"};
  static const std::vector<std::u16string> macau = {
      u"金龍大廈地下A舖", u"P.O. BOX 1234 MACAO MACAU", u"郵政信箱 1234 999 077",
      u"12 新馬路 5/F 12室", u"澳門市 望德堂區 李昌先生"};
  return country == kTaiwan ? taiwan : macau;
}

void BM_TwnMacEveryPosition(benchmark::State& state) {
  const auto country = static_cast<std::int32_t>(state.range(0));
  const auto id = static_cast<std::int32_t>(state.range(1));
  ZBRL::HeapManager rules(1u << 24, "TWN/MAC bench rules");
  ZBRL::HeapManager contexts(1u << 22, "TWN/MAC bench contexts");
  GrammarSet set(&rules, &contexts, country, id, ElementClass(id));
  ScanState scan(&rules, &contexts);
  std::vector<UniString> inputs;
  for (const std::u16string& a : Addresses(country)) inputs.push_back(Text(a));
  std::uint64_t scans = 0, mallocs = 0, memo = 0;
  for (auto _ : state) {
    for (const UniString& input : inputs) {
      const auto length = static_cast<std::int32_t>(input.GetCharLength());
      for (std::int32_t at = 0; at < length; ++at) {
        const std::uint64_t before = t_mallocs;
        scan.Reset();
        scan.BeginText();
        scan.position = at;
        set.Run(scan, input);
        mallocs += t_mallocs - before;
        const RuleMemoTable* table = scan.Memo().GetTable();
        if (table != nullptr) memo += table->GetEntryCount();
        ++scans;
        benchmark::DoNotOptimize(scan.position);
      }
    }
  }
  const auto perScan = [&](std::uint64_t n) {
    return scans == 0 ? 0.0 : static_cast<double>(n) / static_cast<double>(scans);
  };
  state.counters["ns_per_position"] = benchmark::Counter(
      static_cast<double>(scans), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["mallocs_per_scan"] = perScan(mallocs);
  state.counters["memo_entries"] = perScan(memo);
}
BENCHMARK(BM_TwnMacEveryPosition)
    ->ArgsProduct({{kTaiwan, kMacau}, benchmark::CreateDenseRange(17, 30, 1)});

// Han characters and blanks that none of the benchmarked rules takes,
// repeated up to `length` characters.
std::u16string Line(std::size_t length) {
  const std::u16string filler = u"東西南北甲乙丙丁 ";
  std::u16string text;
  while (text.size() < length) text += filler;
  text.resize(length);
  return text;
}

void BM_TwnMacLongLine(benchmark::State& state) {
  const auto country = static_cast<std::int32_t>(state.range(0));
  const auto id = static_cast<std::int32_t>(state.range(1));
  const auto length = static_cast<std::size_t>(state.range(2));
  ZBRL::HeapManager rules(1u << 24, "TWN/MAC bench rules");
  ZBRL::HeapManager contexts(1u << 24, "TWN/MAC bench contexts");
  GrammarSet set(&rules, &contexts, country, id, ElementClass(id));
  ScanState scan(&rules, &contexts);
  const UniString input = Text(Line(length));
  for (auto _ : state) {
    scan.Reset();
    scan.BeginText();
    scan.position = 0;
    set.Run(scan, input);
    benchmark::DoNotOptimize(scan.position);
  }
  state.counters["ns_per_char"] = benchmark::Counter(
      static_cast<double>(length), benchmark::Counter::kIsIterationInvariantRate |
                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwnMacLongLine)
    ->ArgsProduct({{kTaiwan}, {17, 23}, {10, 50, 150}})
    ->ArgsProduct({{kMacau}, {17, 23, 25}, {10, 50, 150}});

}  // namespace
