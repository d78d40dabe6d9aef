// Micro-benchmarks of the French country rules: the rule tree of a dense
// French candidate (numbered street with a repetition suffix and a
// building word, a building, a sub-building, two localities, residues, a
// contact) from depth 0 to its bound, the history test against 30
// candidates, and a dispatcher call that applies nothing. Heap blocks per
// iteration as "allocs"; "candidates" is what the tree reached, "rules"
// the rules the dispatchers of the tree tried.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/CountedRule.h"
#include "bench/CountingAllocator.h"
#include "processors/countries/fra/CountryProcessorFRA.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// Counts every French rule a dispatcher tries.
class CountingProcessorFRA : public CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  using CountryProcessor::IsRuleBlocked;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_candidates;
  using CountedBase = CountryProcessorFRA;
  // The two benchmarks use this count differently. BM_FrenchRuleTree sets it back to 0 before each
  // pass and reports the last pass, while BM_FrenchDispatcherNothingApplies lets it add up and
  // divides by the iterations.
  std::uint64_t tried = 0;

  // An entry gives the rule's name, its parameter list and then the same parameter names in the
  // same order for passing them on. Both lists stand in parentheses because their commas would
  // otherwise split the macro's arguments. When a rule's signature changes, both lists of its
  // entry have to follow.
  QV_COUNTED(NumeroInStreetNameRule, (CandidateRecord& c, std::uint64_t a, std::int64_t t), (c, a, t))
  QV_COUNTED(NumeroResidueRule, (CandidateRecord& c, std::uint64_t a, std::int64_t t), (c, a, t))
  QV_COUNTED(NumbersInStreetNameRule, (CandidateRecord& c, std::uint64_t a, std::int64_t t, bool x, bool y), (c, a, t, x, y))
  QV_COUNTED(ResidueToStreetRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(StreetFromBuildingOrLocalityRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b), (c, a, b))
  QV_COUNTED(SubBuildingToStreetRule, (CandidateRecord& c, std::uint64_t a, std::int64_t t), (c, a, t))
  QV_COUNTED(LocalityToStreetRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b), (c, a, b))
  QV_COUNTED(BuildingToStreetRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(SecondStreetToSubBuildingRule, (CandidateRecord& c, std::uint64_t a, std::int64_t t), (c, a, t))
  QV_COUNTED(LocalityToSubBuildingRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b), (c, a, b))
  QV_COUNTED(SecondLocalityRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b, std::uint64_t d, std::int64_t t), (c, a, b, d, t))
  QV_COUNTED(SecondStreetRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b, std::uint64_t u, std::int64_t t, std::int64_t r, bool x, bool y), (c, a, b, u, t, r, x, y))
  QV_COUNTED(WideNumberRangeRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(ResidueBesideStreetRule, (CandidateRecord& c, std::uint64_t a, std::int64_t t), (c, a, t))
  QV_COUNTED(OrganizationIntoStreetNameRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t o, std::int64_t t), (c, a, o, t))
  QV_COUNTED(RepetitionSuffixRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(PostDescriptorRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b, std::int64_t t), (c, a, b, t))
  QV_COUNTED(ZaBuildingToStreetRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(SwapStreetAndBuildingRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b), (c, a, b))
  QV_COUNTED(BuildingWordInStreetNameRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(BuildingKeywordStreetRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(TrailingEntranceRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(SlashNumberToBuildingRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b), (c, a, b))
  QV_COUNTED(ChambreToSubBuildingRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(MergeTwoBuildingsRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b), (c, a, b))
  QV_COUNTED(MergeBuildingAndSubBuildingRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t b), (c, a, b))
  QV_COUNTED(PostalCodeInLocalityRule, (CandidateRecord& c, std::uint64_t a, std::int64_t t), (c, a, t))
  QV_COUNTED(BracketedLocalityRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(SplitTwoWordLocalityRule, (CandidateRecord& c, std::uint64_t a), (c, a))
  QV_COUNTED(ResidueLineToLocalityRule, (CandidateRecord& c, std::int64_t t), (c, t))
  QV_COUNTED(BuildingLineToLocalityRule, (CandidateRecord& c, std::uint64_t a, std::int64_t t), (c, a, t))
  QV_COUNTED(CedexStreetRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t l, std::uint64_t b), (c, a, l, b))
  QV_COUNTED(ContactToOrganizationRule, (CandidateRecord& c, std::uint64_t a, std::uint64_t o), (c, a, o))
  QV_COUNTED(ResidueToOrganizationRule, (CandidateRecord& c), (c))
};

// The length leaves out the terminating zero, and the text must not be null. The string is built
// on the given allocator, so with the counting heap its blocks enter the count; callers therefore
// build their texts before they take the baseline.
UniString Latin1(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return out;
}

// Expects a freshly appended candidate. Each Add call returns the index that the setters after it
// need, so an entry is added before its texts and token values are set. No postal-code entry is
// made: the digits 75011 stand inside the first locality's text instead.
void FillDenseCandidate(CandidateRecord& c, ZBRL::Allocator* a) {
  const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(s, 2, Latin1(a, "BIS RUE DES LILAS RES A N12"));
  // The number goes into a part of the street, while its suffix BIS stays at the head of the
  // street name set above. The inner AddStreetPart call runs first and yields the part index for
  // the setter.
  c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, Latin1(a, "4/5"));
  c.SetStreetTokenInfo1(s, 3);
  c.SetStreetTokenInfo3(s, 1);
  const std::uint64_t b = c.AddBuildingEntry(0x1, 0, 0);
  c.SetBuildingElementListText(b, 1, Latin1(a, "LES PINS"));
  c.SetBuildingTokenInfo1(b, 4);
  c.SetBuildingTokenInfo3(b, 1);
  const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
  c.SetSubBuildingElementListText(u, 1, Latin1(a, "ENTREE B 2"));
  c.SetSubBuildingTokenInfo1(u, 2);
  c.SetSubBuildingTokenInfo3(u, 1);
  c.SetLocalityElementListText(c.AddLocalityEntry(0x1), 1, Latin1(a, "PARIS 75011 CEDEX"));
  // Only this second locality needs its index kept, because two token values follow its text; the
  // first locality gets none.
  const std::uint64_t l2 = c.AddLocalityEntry(0x2);
  c.SetLocalityElementListText(l2, 1, Latin1(a, "AVENUE FOCH"));
  c.SetLocalityTokenInfo1(l2, 4);
  c.SetLocalityTokenInfo3(l2, 1);
  for (const char* text : {"SOCIETE X", "N 7"}) {
    const std::uint64_t r = c.AddResidueEntry(0x80000000u, 0);
    c.SetResidueElementListText(r, 0, Latin1(a, text));
    // The count is read after the entry was added, so on a new candidate "SOCIETE X" gets 1 and "N
    // 7" gets 2.
    c.SetResidueTokenInfo1(r, static_cast<std::int64_t>(c.GetResidueCount()));
  }
  const std::uint64_t k = c.AddContactEntry(0x1, 0);
  c.SetContactElementListText(k, 1, Latin1(a, "AIR FRANCE"));
  c.SetContactTokenInfo1(k, 1);
}

// The root stays in m_candidates for the whole run and candidates made by the rules collect in
// m_addedCandidates, so clearing the second list is enough to start the next pass from the same
// root.
void BM_FrenchRuleTree(benchmark::State& state) {
  // The heap is declared first and so destroyed last, after the surroundings and the processor
  // that were given its address.
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  CountingProcessorFRA p(s.Arguments(&heap, Country::kFRA, kProcessBatch));
  CandidateRecord& root = p.m_candidates.AppendNew();
  FillDenseCandidate(root, &heap);
  std::uint64_t candidates = 0, tried = 0;
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    // Pausing stops only the clock. The heap's counter runs on, so a block taken during this
    // preparation would still show in "allocs".
    state.PauseTiming();
    // Without this, candidates of earlier passes would stay in the list, and the total read below
    // would grow with the number of iterations.
    p.m_addedCandidates.Clear();
    // Set again for each pass, so that a change the rules made to the root's flag does not carry
    // over into the next one.
    root.m_bActive = 1;
    p.tried = 0;
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.ApplyCountryRules(root));
    candidates = p.m_candidates.Count() + p.m_addedCandidates.Count();
    tried = p.tried;
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["candidates"] = static_cast<double>(candidates);
  // The total includes the root, which is no copy: with the root and 7 added candidates,
  // "candidates" is 8 and "copies" is 7.
  state.counters["copies"] = static_cast<double>(candidates - 1);
  state.counters["rules"] = static_cast<double>(tried);
}
BENCHMARK(BM_FrenchRuleTree);

void BM_FrenchIsRuleBlocked(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  CountingProcessorFRA p(s.Arguments(&heap, Country::kFRA, kProcessBatch));
  CandidateRecord& c = p.m_candidates.AppendNew();
  for (std::uint32_t bit = 0; bit < 30; ++bit) {
    // Each copy gets a single, different bit in word 2, from 1 for the first to 2^29 for the last,
    // so no two histories are alike. The assignment reaches only the appended copy; the candidate
    // under test keeps its own rule sets.
    p.m_addedCandidates.AppendCopy(c).m_aui64RuleSets[2] = std::uint64_t{1} << bit;
  }
  const std::int64_t before = heap.count;
  for (auto _ : state) benchmark::DoNotOptimize(p.IsRuleBlocked(c, FrenchRule::kTrailingEntrance, 2));
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_FrenchIsRuleBlocked);

// The candidate is cleanly split, with "RUE" and "DE LA PAIX" in separate street elements and the
// postal code in an entry of its own. The loop clears nothing between calls, which holds only as
// long as no rule adds a candidate.
void BM_FrenchDispatcherNothingApplies(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  CountingProcessorFRA p(s.Arguments(&heap, Country::kFRA, kProcessBatch));
  CandidateRecord& c = p.m_candidates.AppendNew();
  const std::uint64_t st = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(st, 3, Latin1(&heap, "RUE"));
  c.SetStreetElementListText(st, 2, Latin1(&heap, "DE LA PAIX"));
  c.SetStreetPartElementListText(st, c.AddStreetPart(st, 0, 0), 0, Latin1(&heap, "12"));
  c.SetPostalCodeElementListText(c.AddPostalCodeEntry(0x1), 3, Latin1(&heap, "75002"));
  c.SetLocalityElementListText(c.AddLocalityEntry(0x1), 1, Latin1(&heap, "PARIS"));
  const std::int64_t before = heap.count;
  for (auto _ : state) benchmark::DoNotOptimize(p.ApplyCountryRules(c));
  // Checked after the loop, when a candidate added by any of the calls would still be in the list.
  // The run is then reported as an error, since its figures would not describe the case where
  // nothing applies.
  if (p.m_addedCandidates.Count() != 0) state.SkipWithError("a rule applied");
  bench::ReportAllocations(state, heap, before);
  // The count covers all iterations, so it is averaged: 1000 calls trying 20 rules each would give
  // 20000 / 1000 = 20.
  state.counters["rules"] = benchmark::Counter(static_cast<double>(p.tried),
                                               benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrenchDispatcherNothingApplies);

}  // namespace
