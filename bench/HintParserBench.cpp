// The free-form hint parser per complete-address text: time, heap blocks,
// the "KeyMatcher" region's bytes in use at the end of the run, the build
// calls of the corrector (budget 500), the fall-back building steps, the
// mask-table search steps and the combinations kept. One-line addresses of
// DEU, GBR, FRA, NLD and USA, ordinary 12- to 20-token lines, and two worst
// cases: 50 hint-poor tokens without breaks, and tokens carrying many hints.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/CountingAllocator.h"
#include "hints/HintContext.h"
#include "hints/HintParser.h"
#include "parse/GeneralParser.h"
#include "tests/support/refdb/HintReferenceWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// Runs the hint parser over fixed address texts against a small hand-written reference and reports
// its work counters along with the time. RunText does the work; each BM_ function only supplies a
// country and a text, and Data opens the reference once for all of them. The reference holds its
// postal codes without spaces, such as SW1A2AA, while the British text writes SW1A 2AA. The
// reported counters are plain values from the last round, not averages, and each round repeats the
// same input.
Testing::HintReference ReferenceData() {
  Testing::HintReference r;
  r.postalCodes = {"10115", "SW1A2AA", "75001", "1012AB", "10001"};
  // The hex escape ends at the S because S is no hex digit; a following letter from A to F would
  // be read into it. The same holds for the L below.
  r.streetWords = {{"MAINSTREET", "MAIN STREET\xA4S1"}, {"HAUPTSTRASSE", "HAUPTSTRASSE\xA4S1"}};
  r.localityWords = {{"BERLIN", "BERLIN\xA4L1"}, {"LONDON", "LONDON\xA4L1"}};
  r.shortestPostalCode = 4;
  r.longestPostalCode = 7;
  return r;
}

// Opened on the first call and kept for the rest of the process, so the benchmarks share one
// reference file.
Testing::OpenedHintReference& Data() {
  static Testing::OpenedHintReference r(ReferenceData(), "BEN5FC.MD");
  return r;
}

void RunText(benchmark::State& state, std::int32_t country, const std::string& text) {
  bench::CountingAllocator heap;
  double buildCalls = 0, fallback = 0, search = 0, kept = 0, region = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    // Parser, context and hints are built anew in each round, so these objects carry nothing over
    // to the next. The count is taken per round to match: the blocks reported are those for one
    // text, not for the whole run.
    const std::int64_t before = heap.count;
    // The parser is too large for a thread's stack.
    auto owned = std::make_unique<GeneralParser>(&heap);
    GeneralParser& parser = *owned;
    parser.SetCountryIndex(country);
    parser.LoadCountryRuleLists(country);
    AddressRecord input(&heap);
    const std::uint64_t e = input.AddAddressCompleteEntry(0, 0);
    UniString t;
    t.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
    input.SetAddressCompleteElementList(e, 0, ElementItemList(&heap, t, 0, 0, UniString()));
    HintContext context(&heap, Data().file.get(), nullptr, &parser, country, nullptr);
    HintParser hints(&heap, parser, context, country, input);
    hints.Run();
    benchmark::DoNotOptimize(hints.GetCombinations().GetCount());
    buildCalls = static_cast<double>(hints.GetCounters().buildCalls);
    fallback = static_cast<double>(hints.GetCounters().fallbackSteps);
    search = static_cast<double>(hints.GetSearchSteps());
    kept = static_cast<double>(hints.GetCombinations().GetCount());
    region = static_cast<double>(context.GetLookup().GetRegion().GetLiveBytes());
    allocations = heap.count - before;
  }
  state.counters["buildCalls"] = buildCalls;
  state.counters["fallbackSteps"] = fallback;
  state.counters["searchSteps"] = search;
  state.counters["kept"] = kept;
  state.counters["regionBytes"] = region;
  state.counters["allocs"] = static_cast<double>(allocations);
}

void BM_DEU(benchmark::State& s) { RunText(s, Country::kDEU, "Hauptstrasse 5, 10115 Berlin"); }
void BM_GBR(benchmark::State& s) { RunText(s, Country::kGBR, "10 Downing Street, London SW1A 2AA"); }
void BM_FRA(benchmark::State& s) { RunText(s, Country::kFRA, "10 rue de Rivoli, 75001 Paris"); }
void BM_NLD(benchmark::State& s) { RunText(s, Country::kNLD, "Damrak 1, 1012 AB Amsterdam"); }
void BM_USA(benchmark::State& s) { RunText(s, Country::kUSA, "350 Fifth Avenue, New York NY 10001"); }
void BM_DEU_Long(benchmark::State& s) {
  RunText(s, Country::kDEU, "Firma Muster GmbH z.Hd. Herrn Max Mustermann Hauptstrasse 5 "
                            "Hinterhaus 2. OG 10115 Berlin Mitte");
}
void BM_GBR_Long(benchmark::State& s) {
  RunText(s, Country::kGBR, "Flat 4 Tower House 12 High Street Upper Norwood London SE19 3AB "
                            "United Kingdom");
}
void BM_HintPoor50(benchmark::State& s) {
  std::string text;
  // Gives fifty single letters with 49 spaces between them. The letters run from B to U and then
  // start again, so i = 20 is B and the last, i = 49, is K.
  for (int i = 0; i < 50; ++i) text += (i != 0 ? " " : "") + std::string(1, static_cast<char>('B' + i % 20));
  RunText(s, Country::kBRA, text);
}
void BM_ManyHints(benchmark::State& s) {
  RunText(s, Country::kDEU, "12 Main Street 5 Main Road 7 Main Avenue 10115 Berlin");
}

BENCHMARK(BM_DEU);
BENCHMARK(BM_GBR);
BENCHMARK(BM_FRA);
BENCHMARK(BM_NLD);
BENCHMARK(BM_USA);
BENCHMARK(BM_DEU_Long);
BENCHMARK(BM_GBR_Long);
BENCHMARK(BM_HintPoor50);
BENCHMARK(BM_ManyHints);

}  // namespace
