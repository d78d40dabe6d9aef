// Parses free address lines with the countries' real rule lists: the German
// lines "Berliner Straße 12" / "10115 Berlin" / "Deutschland" and one long
// Canadian line. Each parse gets a fresh parser and workspace, as the engine
// gives every request. Reports addresses per second (items/s), heap blocks,
// rule trials and scored combinations per address, and the largest total of
// trials and of combinations any one parse reached next to the ceilings the
// runtime enforces (150,000 trials per parse, 100,000 combinations per line
// group's choice; a parse chooses for up to three groups).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "model/AddressRecord.h"
#include "parse/CandidateWriteBack.h"
#include "parse/CombinationChoice.h"
#include "parse/GeneralParser.h"
#include "parse/InputDispatch.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using bench::CountingAllocator;
using bench::ReportAllocations;

struct Lines {
  std::int32_t country;
  std::vector<std::u16string> formatted;
};

const Lines kGerman{Country::kDEU, {u"Berliner Straße 12", u"10115 Berlin", u"Deutschland"}};
const Lines kCanadianLong{
    Country::kCAN,
    {u"Apt 1204 Tower B 1500 Rue Sainte-Catherine Ouest CP 6128 Succ Centre-Ville "
     u"Montreal QC H3C 3J7 Canada"}};

void Fill(AddressRecord& r, const Lines& lines, Allocator* heap) {
  for (const std::u16string& line : lines.formatted) {
    const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        heap, line.data(), static_cast<std::uint32_t>(line.size()));
    r.SetFormattedAddressLineElementList(r.AddFormattedAddressLineEntry(0, 0), 0,
                                         ElementItemList(heap, text, 0, 0, EmptyUniString));
  }
}

void ParseLines(benchmark::State& state, const Lines& lines) {
  CountingAllocator heap;
  AddressRecord input(&heap);
  Fill(input, lines, &heap);
  const std::int64_t before = heap.count;
  std::uint64_t trials = 0, combinations = 0, maxTrials = 0, maxCombinations = 0;
  for (auto _ : state) {
    std::int32_t country = lines.country;
    GeneralParser parser(&heap);
    ParseWorkspace& ws = *parser.GetWorkspace();
    InputRequest request;
    LoadInput(ws, parser.GetTokenizer(), input, country, request);
    parser.LoadCountryRuleLists(country);
    parser.Run(country, ParseRunSettings{});
    const std::uint64_t t = parser.GetTokenizer().GetTotalRuleSteps();
    const std::uint64_t c = parser.GetScoredCombinations();
    trials += t;
    combinations += c;
    maxTrials = std::max(maxTrials, t);
    maxCombinations = std::max(maxCombinations, c);
    bool capped = false;
    const std::uint64_t n = parser.GetResultCount(capped);
    for (std::uint64_t r = 0; r < n; ++r) {
      AddressRecord out(&heap);
      WriteCandidate(ws, input, out, r);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations());
  ReportAllocations(state, heap, before);
  using benchmark::Counter;
  state.counters["trials"] = Counter(static_cast<double>(trials), Counter::kAvgIterations);
  state.counters["combinations"] =
      Counter(static_cast<double>(combinations), Counter::kAvgIterations);
  state.counters["maxTrials"] = static_cast<double>(maxTrials);
  state.counters["trialCeiling"] = static_cast<double>(Tokenizer::kTotalRuleStepLimit);
  state.counters["maxCombinations"] = static_cast<double>(maxCombinations);
  state.counters["combinationCeiling"] = static_cast<double>(kMaxScoredCombinations);
}

void BM_ParseGermanLines(benchmark::State& state) { ParseLines(state, kGerman); }
BENCHMARK(BM_ParseGermanLines);

void BM_ParseLongCanadianLine(benchmark::State& state) { ParseLines(state, kCanadianLong); }
BENCHMARK(BM_ParseLongCanadianLine);

}  // namespace
}  // namespace QV
