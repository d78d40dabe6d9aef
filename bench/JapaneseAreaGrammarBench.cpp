// Micro-benchmarks of the Japanese area grammars (country 110, element ids
// 17 to 22 and 27).
//
// BM_JpnAreaFirstConstruction: the GrammarSet of one element (argument)
// made for the first time, building its class's rule stack; destroyed
// outside the timing.
//
// BM_JpnAreaAddress: see below.
//
// BM_JpnAreaLine: one scan of one grammar (argument 0: element id) from
// position 0 over a Japanese (argument 1 = 0) or romanised (1) address line
// of 10, 100 and 1,000 characters (argument 2) that holds no match ahead of
// its end for most grammars (the sub-locality grammar takes the name before
// the first 通 of the Japanese line); "ns_per_char" is the time per
// character of the line.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "text/UniString.h"

namespace {

using namespace QV;

constexpr std::int32_t kJapan = 110;

std::int32_t ScannerClass(std::int32_t elementId) {
  switch (elementId) {
    case 17: return TOKEN_CLASS_CNTR;
    case 18: return TOKEN_CLASS_PC;
    case 19: return TOKEN_CLASS_PV;
    case 20: return TOKEN_CLASS_LO;
    case 21: return TOKEN_CLASS_DLO;
    case 22: return TOKEN_CLASS_DDLO;
    default: return TOKEN_CLASS_POBOX_DESC;
  }
}

UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

void BM_JpnAreaFirstConstruction(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  ZBRL::HeapManager rules(1u << 26, "Japanese bench rules");
  ZBRL::HeapManager contexts(1u << 20, "Japanese bench contexts");
  for (auto _ : state) {
    auto set = std::make_unique<GrammarSet>(&rules, &contexts, kJapan, id, ScannerClass(id));
    state.PauseTiming();
    set.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JpnAreaFirstConstruction)
    ->Arg(17)->Arg(18)->Arg(19)->Arg(20)->Arg(21)->Arg(22)->Arg(27)
    ->Unit(benchmark::kMicrosecond);

// Address words without a name of Japan, a postal code, a suffix word or a
// box word, repeated up to `length` characters.
std::u16string Line(bool latin, std::size_t length) {
  const std::u16string filler = latin ? u"MINAMIAOYAMA AZABU ROPPONGI " : u"南青山麻布六本木中央通り ";
  std::u16string text;
  while (text.size() < length) text += filler;
  text.resize(length);
  text.back() = latin ? u'A' : u'あ';
  return text;
}

void BM_JpnAreaLine(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  const bool latin = state.range(1) != 0;
  const auto length = static_cast<std::size_t>(state.range(2));
  ZBRL::HeapManager rules(1u << 26, "Japanese bench rules");
  ZBRL::HeapManager contexts(1u << 26, "Japanese bench contexts");
  GrammarSet set(&rules, &contexts, kJapan, id, ScannerClass(id));
  ScanState scan(&rules, &contexts);
  const UniString input = Text(Line(latin, length));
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
BENCHMARK(BM_JpnAreaLine)
    ->ArgsProduct({{17, 18, 19, 20, 21, 22, 27}, {0, 1}, {10, 100, 1000}});

// BM_JpnAreaAddress: one grammar (argument 0: element id) scanned from every
// position of a whole Japanese address (argument 1 = 0) or a romanised one
// (1), as the strategies may ask for it.
void BM_JpnAreaAddress(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  const std::u16string address = state.range(1) == 0
                                     ? u"100-0001 東京都千代田区丸の内一丁目1番1号"
                                     : u"1-1 MARUNOUCHI 1 CHOME, CHIYODA-KU, TOKYO 100-0001";
  ZBRL::HeapManager rules(1u << 26, "Japanese bench rules");
  ZBRL::HeapManager contexts(1u << 26, "Japanese bench contexts");
  GrammarSet set(&rules, &contexts, kJapan, id, ScannerClass(id));
  ScanState scan(&rules, &contexts);
  const UniString input = Text(address);
  const auto length = static_cast<std::int32_t>(input.GetCharLength());
  for (auto _ : state) {
    for (std::int32_t start = 0; start < length; ++start) {
      scan.Reset();
      scan.BeginText();
      scan.position = start;
      set.Run(scan, input);
      benchmark::DoNotOptimize(scan.position);
    }
  }
}
BENCHMARK(BM_JpnAreaAddress)->ArgsProduct({{17, 18, 19, 20, 21, 22, 27}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
