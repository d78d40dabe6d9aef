// Micro-benchmarks of the candidate rules: a rule tree driven to its bound
// (the lists filled to 30 candidates, the rules then making the 31st that
// stops the dispatch), a chain of rules down to depth 6, and the history
// test over a full second list, which takes no heap block. Heap blocks per
// iteration as the counter "allocs"; "candidates" and "depth" are what the
// tree reached.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/CountingAllocator.h"
#include "tests/support/ProcessorSurroundings.h"
#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

class TreeProcessor : public CountryProcessor {
 public:
  using CountryProcessor::ApplyCandidateRules;
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::IsRuleBlocked;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_candidates;

  std::uint64_t MaxDepth() const {
    std::uint64_t depth = 0;
    for (std::uint64_t i = 0; i < m_addedCandidates.Count(); ++i) {
      if (m_addedCandidates[i].m_ui64RuleDepth > depth) depth = m_addedCandidates[i].m_ui64RuleDepth;
    }
    return depth;
  }
};

UniString Latin1(const char* text) {
  UniString out;
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return out;
}

// Three postal codes, two localities and two streets on one level each:
// every copy of one rule meets the next rule, so the rules chain.
void FillChainingCandidate(CandidateRecord& c) {
  for (const char* code : {"10115", "10117", "10119"}) {
    c.SetPostalCodeElementListText(c.AddPostalCodeEntry(0x1), 0, Latin1(code));
  }
  for (const char* name : {"BERLIN", "MITTE", "WEDDING"}) {
    c.SetLocalityElementListText(c.AddLocalityEntry(0x1), 1, Latin1(name));
  }
  for (const char* name : {"CHAUSSEESTRASSE", "INVALIDENSTRASSE"}) {
    c.SetStreetElementListText(c.AddStreetEntry(0x1, 0, 0), 2, Latin1(name));
  }
}

void BM_RuleTreeAtBound(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  TreeProcessor p(s.Arguments(&heap, Country::kDEU, kProcessBatch));
  CandidateRecord& root = p.m_candidates.AppendNew();
  FillChainingCandidate(root);
  CandidateRecord filler(&heap);
  std::uint64_t candidates = 0, depth = 0;
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    state.PauseTiming();
    p.m_addedCandidates.Clear();
    // Histories no rule of the tree makes: the lists start at 30 less the
    // few the rules still may add.
    for (std::uint32_t bit = 0; bit < 26; ++bit) {
      p.m_addedCandidates.AppendCopy(filler).m_aui64RuleSets[2] = std::uint64_t{1} << bit;
    }
    root.m_bActive = 1;
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.ApplyCandidateRules(root));
    candidates = p.m_candidates.Count() + p.m_addedCandidates.Count();
  }
  bench::ReportAllocations(state, heap, before);
  depth = p.MaxDepth();
  state.counters["candidates"] = static_cast<double>(candidates);
  state.counters["depth"] = static_cast<double>(depth);
}
BENCHMARK(BM_RuleTreeAtBound);

void BM_RuleChainToDepthSix(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  TreeProcessor p(s.Arguments(&heap, Country::kDEU, kProcessBatch));
  CandidateRecord& root = p.m_candidates.AppendNew();
  FillChainingCandidate(root);
  // Start three levels down so the chain of three rules ends at depth 6.
  root.m_ui64RuleDepth = 3;
  std::uint64_t candidates = 0;
  for (auto _ : state) {
    state.PauseTiming();
    p.m_addedCandidates.Clear();
    root.m_bActive = 1;
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.ApplyCandidateRules(root));
    candidates = p.m_candidates.Count() + p.m_addedCandidates.Count();
  }
  state.counters["candidates"] = static_cast<double>(candidates);
  state.counters["depth"] = static_cast<double>(p.MaxDepth());
}
BENCHMARK(BM_RuleChainToDepthSix);

void BM_IsRuleBlocked(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  TreeProcessor p(s.Arguments(&heap, Country::kDEU, kProcessBatch));
  CandidateRecord& c = p.m_candidates.AppendNew();
  for (std::uint32_t bit = 0; bit < 30; ++bit) {
    p.m_addedCandidates.AppendCopy(c).m_aui64RuleSets[1] = std::uint64_t{1} << bit;
  }
  const std::int64_t before = heap.count;
  for (auto _ : state) benchmark::DoNotOptimize(p.IsRuleBlocked(c, 40, 1));
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_IsRuleBlocked);

}  // namespace
