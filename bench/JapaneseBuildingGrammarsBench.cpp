// Micro-benchmarks of the Japanese building, sub-building, company, contact
// and rest grammars (country 110, element ids 25, 26, 28, 29, 30).
//
// BM_JpnBuildingFirstConstruction: the GrammarSet of one element (argument)
// made for the first time, building its class's rule stack; destroyed
// outside the timing.
//
// BM_JpnBuildingAddress: see below.
//
// BM_JpnBuildingLine: one scan of one grammar (argument 0: element id) from
// position 0 over a Japanese (argument 1 = 0) or romanised (1) address line
// of 10, 100 and 1,000 characters (argument 2) without a building, company
// or title word (the rest grammar takes up to 150 characters of it);
// "ns_per_char" is the time per character of the line.
//
// BM_JpnCompanyOrganisationLine: the company grammar over a romanised line
// of 10, 100 and 1,000 characters that begins with a word of the partial
// organisation list but never ends as an organisation name: each attempt
// runs the organisation-list searches over up to 40 characters.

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
    case 25: return TOKEN_CLASS_BLDG;
    case 26: return TOKEN_CLASS_SBLDG;
    case 28: return TOKEN_CLASS_CMP;
    case 29: return TOKEN_CLASS_CONTACT;
    default: return TOKEN_CLASS_REST;
  }
}

UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

void BM_JpnBuildingFirstConstruction(benchmark::State& state) {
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
BENCHMARK(BM_JpnBuildingFirstConstruction)
    ->Arg(25)->Arg(26)->Arg(28)->Arg(29)->Arg(30)
    ->Unit(benchmark::kMicrosecond);

// Address words without a building, company, title or given-name word,
// repeated up to `length` characters.
std::u16string Line(bool latin, std::size_t length) {
  const std::u16string filler = latin ? u"MINAMIAOYAMA AZABU ROPPONGI " : u"南青山麻布六本木中央通り ";
  std::u16string text;
  while (text.size() < length) text += filler;
  text.resize(length);
  text.back() = latin ? u'A' : u'あ';
  return text;
}

void BM_JpnBuildingLine(benchmark::State& state) {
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
BENCHMARK(BM_JpnBuildingLine)
    ->ArgsProduct({{25, 26, 28, 29, 30}, {0, 1}, {10, 100, 1000}});

void BM_JpnCompanyOrganisationLine(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  ZBRL::HeapManager rules(1u << 26, "Japanese bench rules");
  ZBRL::HeapManager contexts(1u << 26, "Japanese bench contexts");
  GrammarSet set(&rules, &contexts, kJapan, 28, TOKEN_CLASS_CMP);
  ScanState scan(&rules, &contexts);
  std::u16string line = u"BANK ";
  while (line.size() < length) line += u"MINAMIAOYAMA ";
  line.resize(length);
  const UniString input = Text(line);
  for (auto _ : state) {
    scan.Reset();
    scan.BeginText();
    scan.position = 0;
    set.Run(scan, input);
    benchmark::DoNotOptimize(scan.position);
  }
}
BENCHMARK(BM_JpnCompanyOrganisationLine)->Arg(10)->Arg(100)->Arg(1000);

// BM_JpnBuildingAddress: one grammar (argument 0: element id) scanned from every
// position of a whole Japanese address (argument 1 = 0) or a romanised one
// (1), as the strategies may ask for it.
void BM_JpnBuildingAddress(benchmark::State& state) {
  const auto id = static_cast<std::int32_t>(state.range(0));
  const std::u16string address = state.range(1) == 0
                                     ? u"東京都千代田区丸の内1-1 サンハイツ305号室 株式会社山田商事 鈴木先生"
                                     : u"SUNNY HEIGHTS 305, NIPPON EXPRESS, MR TARO YAMADA, 1-1 MARUNOUCHI";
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
BENCHMARK(BM_JpnBuildingAddress)->ArgsProduct({{25, 26, 28, 29, 30}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
