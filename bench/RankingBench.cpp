// Micro-benchmarks of the ranking and the result building: one candidate
// ranked against 1, 10 and 100 ranked slots (within the window, so every
// slot is compared through the pair rules), and the expansion of a house-number range into result
// records; heap blocks per call as the counter "allocs".
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/CountingAllocator.h"
#include "tests/support/ProcessorSurroundings.h"
#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

class RankingProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_results;
  using CountryProcessor::m_stSavedStatesInUse;
};

// The current candidate against `slots` ranked ones; the ranked list is put
// back after every call so that each call compares with all of them.
void BM_RankCurrentCandidate(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  RankingProbe p(s.Arguments(&heap, Country::kDEU, kProcessBatch));
  const auto slots = static_cast<std::uint64_t>(state.range(0));
  for (std::uint64_t i = 0; i < slots; ++i) {
    p.m_matchState.Reset();
    p.m_matchState.m_emPostalCode.m_i32Kind = 6;
    p.m_matchState.m_i32Score = 900000;
    p.RankCurrentCandidate();
  }
  p.m_matchState.m_i32Score = 900000;
  p.RankCurrentCandidate();  // the first call of the timed kind: slots grow once
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    p.m_stSavedStatesInUse = slots;
    p.m_bCandidateRejected = 0;
    p.RankCurrentCandidate();
    benchmark::DoNotOptimize(p.m_bCandidateRejected);
  }
  bench::ReportAllocations(state, heap, before);
  // The most pairs one call compared (one per ranked slot in use).
  state.counters["pairs"] = static_cast<double>(p.m_ui64MostPairComparisons);
}
// 99 slots store the candidate in the last free slot; 100 reject it as the
// list is full, after comparing it with every slot.
BENCHMARK(BM_RankCurrentCandidate)->Arg(1)->Arg(10)->Arg(99)->Arg(100);

// "1-99" in INTERACTIVE with RangesToExpand ALL: 50 result records.
void BM_ExpandRange(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  s.result.RangesToExpand = ValueCode(NameValue(kRangesToExpandNamesList, "ALL"));
  s.result.MaxResultCount = 100;
  RankingProbe p(s.Arguments(&heap, Country::kDEU, kProcessInteractive));
  MatchState match(&heap);
  CandidateReference reference(&heap);
  CandidateAttributes snapshot(&heap);
  p.m_astrSlotTexts[0].AssignLatin1("1-99", 4);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    p.m_results.Clear();
    match.Reset();
    match.m_stWork = 100;
    p.ExpandElementAlternatives(match, reference, snapshot, 0);
    benchmark::DoNotOptimize(p.m_results.Count());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_ExpandRange);

}  // namespace
