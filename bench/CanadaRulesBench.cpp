// Micro-benchmarks of the Canadian rewrite rules: the rule tree grown to its
// bound from a dense Canadian candidate (a slash number, a lettered unit,
// trailing types and directionals, a unit of the same run, delivery
// services and an organisation with a building), the SERP category of one
// result, and the duplicate test against a second list of 30 candidates.
// Heap blocks per iteration as the counter "allocs"; the candidates the
// rules made per address as "candidates", the longest chain as "depth".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/CountingAllocator.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

UniString Latin1(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return out;
}

class Probe : public CountryProcessorCAN {
 public:
  using CountryProcessorCAN::CountryProcessorCAN;
  using CountryProcessorCAN::IsRuleBlocked;
  using CountryProcessorCAN::m_addedCandidates;
  using CountryProcessorCAN::m_candidates;
  using CountryProcessorCAN::m_results;
  using CountryProcessorCAN::SetResultLevel;
};

// "12 OAK ST 5 B" with civic number 345, a box of the same run and
// "ACMECORP-TOWER A": the lettered unit, the unit-and-civic reading, the box
// as a unit, the box as a building and the organisation's building combine
// into a tree that reaches the candidate bound.
void FillDense(ZBRL::Allocator* heap, AddressRecord& r) {
  const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(s, 2, Latin1(heap, "12 OAK ST 5 B"));
  r.SetStreetPartElementListText(s, r.AddStreetPart(s, 0, 0), 0, Latin1(heap, "345"));
  r.SetStreetTokenInfo1(s, 2);
  const std::uint64_t d = r.AddDeliveryServiceEntry(0x1);
  r.SetDeliveryServiceElementListText(d, 1, Latin1(heap, "BOX"));
  r.SetDeliveryServicePartElementListText(d, r.AddDeliveryServicePart(d), 0, Latin1(heap, "9"));
  r.SetDeliveryServiceTokenInfo1(d, 2);
  r.SetOrganizationElementListText(r.AddOrganizationEntry(0x1, 0), 1,
                                   Latin1(heap, "ACMECORP-TOWER A"));
}

void BM_RuleTreeAtItsBound(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  const std::int64_t before = heap.count;
  std::uint64_t made = 0;
  std::uint64_t depth = 0;
  for (auto _ : state) {
    Probe p(s.Arguments(&heap, Country::kCAN, kProcessBatch));
    CandidateRecord& c = p.m_candidates.AppendNew();
    c.m_bActive = 1;
    FillDense(&heap, c);
    benchmark::DoNotOptimize(p.ApplyCountryRules(c));
    made = p.m_addedCandidates.Count();
    for (std::uint64_t i = 0; i < made; ++i) {
      if (p.m_addedCandidates[i].m_ui64RuleDepth > depth) depth = p.m_addedCandidates[i].m_ui64RuleDepth;
    }
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["candidates"] = static_cast<double>(made);
  state.counters["depth"] = static_cast<double>(depth);
}
BENCHMARK(BM_RuleTreeAtItsBound);

void BM_SerpCategoryPerResult(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.process.EnrichmentSERP = kSwitchOn;
  Probe p(s.Arguments(&heap, Country::kCAN, kProcessCertified));
  FillDense(&heap, p.m_results.AppendNew());
  p.SetResultLevel(0);
  const std::int64_t before = heap.count;
  for (auto _ : state) p.WriteEnrichments();
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_SerpCategoryPerResult);

void BM_DuplicateTestAgainstThirty(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  Probe p(s.Arguments(&heap, Country::kCAN, kProcessBatch));
  CandidateRecord& c = p.m_candidates.AppendNew();
  c.m_bActive = 1;
  for (std::uint64_t i = 0; i < 30; ++i) p.m_addedCandidates.AppendNew().m_aui64RuleSets[2] = i + 1;
  const std::int64_t before = heap.count;
  for (auto _ : state) benchmark::DoNotOptimize(p.IsRuleBlocked(c, 43, 2));
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_DuplicateTestAgainstThirty);

}  // namespace
