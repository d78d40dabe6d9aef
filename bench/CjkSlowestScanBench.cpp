// The slowest single scan of a CJK element grammar: every element grammar
// of a country (element ids 17 to 30) run from every position of one address
// of 100 characters, as the strategies may ask for it.
//
// BM_CjkSlowestScan/<country>/<form>: country 110 (Japan), 42 (China), 117
// (Korea), 93 (Hong Kong), 130 (Macau), 218 (Taiwan); form 0 the address in
// the country's script, 1 a romanised or English one (Japan, Korea, Hong
// Kong). Each scan is timed three times and counts with its fastest run (the
// machine may be shared). Counters: max_scan_us, the slowest scan, and
// sweep_ms, the sum of the scans' times; the label names the slowest
// scan's element id and start position.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "text/UniString.h"

namespace {

using namespace QV;

constexpr std::size_t kLength = 100;
constexpr int kRuns = 3;

struct Element {
  std::int32_t id;
  std::int32_t tokenClass;
};

constexpr Element kElements[] = {
    {17, TOKEN_CLASS_CNTR},   {18, TOKEN_CLASS_PC},     {19, TOKEN_CLASS_PV},
    {20, TOKEN_CLASS_LO},     {21, TOKEN_CLASS_DLO},    {22, TOKEN_CLASS_DDLO},
    {23, TOKEN_CLASS_STREET}, {24, TOKEN_CLASS_HNO},    {27, TOKEN_CLASS_POBOX_DESC},
    {25, TOKEN_CLASS_BLDG},   {26, TOKEN_CLASS_SBLDG},  {28, TOKEN_CLASS_CMP},
    {29, TOKEN_CLASS_CONTACT}, {30, TOKEN_CLASS_REST}};

// Whole addresses with building, unit, company and contact, written as
// people write them; cut or repeated to 100 characters.
std::u16string Address(std::int32_t country, bool latin) {
  std::u16string a;
  switch (country) {
    case 110:
      a = latin ? u"GRAN TOKYO NORTH TOWER 40F ROOM 4001, YAMADA TRADING CO LTD, MR ICHIRO "
                  u"SUZUKI, 1-9-1 MARUNOUCHI, CHIYODA-KU, TOKYO 100-0005"
                : u"〒100-0005 東京都千代田区丸の内一丁目9番1号 グラントウキョウノースタワー40階"
                  u"4001号室 株式会社山田商事 営業部 鈴木一郎様 日本";
      break;
    case 117:
      a = latin ? u"GANGNAM FINANCE CENTER 20F 2001HO, 152 TEHERAN-RO, GANGNAM-GU, SEOUL "
                  u"06236, KOREA, HANGUK TRADING, MR KIM"
                : u"06236 서울특별시 강남구 테헤란로 152 강남파이낸스센터 20층 2001호 주식회사 "
                  u"한국상사 영업부 김철수 귀하 대한민국";
      break;
    case 93:
      a = latin ? u"FLAT B, 12/F, BLOCK 2, IMPERIAL BUILDING, 100 NATHAN ROAD, MONG KOK, "
                  u"KOWLOON, HONG KONG, MR CHAN TAI MAN"
                : u"香港九龍旺角彌敦道100號帝國大廈2座12樓B室 香港某某貿易有限公司 陳大文先生 收";
      break;
    case 130:
      a = u"澳門新馬路61號永光大廈10樓A座 澳門某某貿易有限公司 陳先生 收 AVENIDA DE ALMEIDA "
          u"RIBEIRO 61";
      break;
    case 218:
      a = u"110 臺北市信義區信義路五段7號台北101大樓35樓之1 台灣某某股份有限公司 王小明先生 收 "
          u"TAIPEI 101 TOWER 35F";
      break;
    default:
      a = u"100022 中国北京市朝阳区建国路88号SOHO现代城A座12层1201室 北京某某科技有限公司 "
          u"张三先生 收";
      break;
  }
  const std::u16string once = a;
  while (a.size() < kLength) a += u" " + once;
  a.resize(kLength);
  return a;
}

void BM_CjkSlowestScan(benchmark::State& state) {
  const auto country = static_cast<std::int32_t>(state.range(0));
  const bool latin = state.range(1) != 0;
  ZBRL::HeapManager rules(1u << 27, "Slowest scan rules");
  ZBRL::HeapManager contexts(1u << 26, "Slowest scan contexts");
  std::vector<std::unique_ptr<GrammarSet>> sets;
  for (const Element& e : kElements) {
    sets.push_back(std::make_unique<GrammarSet>(&rules, &contexts, country, e.id, e.tokenClass));
  }
  ScanState scan(&rules, &contexts);
  const std::u16string text = Address(country, latin);
  const UniString input =
      UniString::ConstructFromUnitsCounted(text.data(), static_cast<std::uint32_t>(text.size()));
  const auto length = static_cast<std::int32_t>(input.GetCharLength());
  double slowest = 0;
  double sweep = 0;
  std::string label;
  for (auto _ : state) {
    sweep = 0;
    for (std::size_t g = 0; g < sets.size(); ++g) {
      for (std::int32_t start = 0; start < length; ++start) {
        double best = 0;
        for (int run = 0; run < kRuns; ++run) {
          scan.Reset();
          scan.BeginText();
          scan.position = start;
          const auto t0 = std::chrono::steady_clock::now();
          sets[g]->Run(scan, input);
          const double us =
              std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                  .count();
          benchmark::DoNotOptimize(scan.position);
          if (run == 0 || us < best) best = us;
        }
        sweep += best;
        if (best > slowest) {
          slowest = best;
          label = "slowest: element " + std::to_string(kElements[g].id) + " from " +
                  std::to_string(start);
        }
      }
    }
  }
  state.counters["max_scan_us"] = slowest;
  state.counters["sweep_ms"] = sweep / 1000;
  state.SetLabel(label);
}
BENCHMARK(BM_CjkSlowestScan)
    ->Args({110, 0})->Args({110, 1})->Args({42, 0})->Args({117, 0})->Args({117, 1})
    ->Args({93, 0})->Args({93, 1})->Args({130, 0})->Args({218, 0})
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
