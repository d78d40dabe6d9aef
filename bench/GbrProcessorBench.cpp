// Micro-benchmarks of the British processor: the postcode shape test, the
// candidate repair on a dense candidate, the rule tree at its bound, the
// unit-term matching, the pruning of equivalent organisation records, and a
// whole run over the British reference fixture (postcode M1 1AE, HIGH
// STREET 1-20) on a hand-built parse of "12 HIGH STREET / MANCHESTER M1
// 1AE". Heap blocks per iteration as the counter "allocs".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "processors/countries/gbr/CountryProcessorGBR.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/BritishReferenceWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// Times separate steps of the British processor and one whole run on inputs filled in by hand. The
// class opens base-class tables through using-declarations, so that a benchmark can seed
// candidates, terms or match states and call one step without the steps before it. Each benchmark
// sets up its surroundings on a counting heap, notes the block count just before the loop and
// hands it to ReportAllocations afterwards. Inputs that a step works on in place are copied or
// reset inside the loop, so that the rounds stay comparable.
class BenchGbr : public CountryProcessorGBR {
 public:
  using CountryProcessorGBR::CountryProcessorGBR;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  // Scans the whole list, so the order of the candidates does not matter. An empty list gives 0,
  // the same as a list with only depth-0 entries.
  std::uint64_t MaxDepth() const {
    std::uint64_t depth = 0;
    for (std::uint64_t i = 0; i < m_addedCandidates.Count(); ++i) {
      if (m_addedCandidates[i].m_ui64RuleDepth > depth) depth = m_addedCandidates[i].m_ui64RuleDepth;
    }
    return depth;
  }
};

// The length is found from the terminating null, so the text must have one. The string is set up
// on the given allocator, here the counting heap.
UniString Latin1(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return out;
}

void BM_IsPostalCodeText(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  BenchGbr p(s.Arguments(&heap, Country::kGBR, kProcessBatch));
  const UniString texts[] = {Latin1(&heap, "M1 1AE"), Latin1(&heap, "DN55 1PT"),
                             Latin1(&heap, "SW1A 1AA"), Latin1(&heap, "HIGH STREET")};
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    for (const UniString& t : texts) benchmark::DoNotOptimize(p.IsPostalCodeText(t));
  }
  bench::ReportAllocations(state, heap, before);
  // The 4 is the number of texts tested per round and has to change together with the array.
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_IsPostalCodeText);

// Six streets (a second one short before a number), a one-letter building,
// six unnamed sub-buildings and an organisation: every repair step works.
void FillDenseCandidate(ZBRL::Allocator* heap, CandidateRecord& c) {
  const char* streets[] = {"HIGH STREET", "PO", "AVENUE ROAD", "MILL LANE", "THE MALL", "ST"};
  // The bound must equal the number of streets above. Entry i gets the single bit 1 << i as its
  // level, so the six run from 0x1 to 0x20 and no two share a level.
  for (int i = 0; i < 6; ++i) {
    const std::uint64_t s = c.AddStreetEntry(1u << i, 0, 0);
    c.SetStreetElementListText(s, i == 2 ? 3 : 2, Latin1(heap, streets[i]));
    c.SetStreetAttr1(s, 0x40);
    c.SetStreetTokenInfo1(s, i + 1);
    const std::uint64_t part = c.AddStreetPart(s, 0, 0);
    c.SetStreetPartElementListText(s, part, 0, Latin1(heap, "23"));
  }
  // All six units have the same texts and differ only in their level bit, so nothing but the level
  // tells them apart.
  for (int i = 0; i < 6; ++i) {
    const std::uint64_t u = c.AddSubBuildingEntry(1u << i, 0, 0);
    const std::uint64_t part = c.AddSubBuildingPart(u);
    c.SetSubBuildingPartElementListText(u, part, 2, Latin1(heap, "FLAT"));
    c.SetSubBuildingPartElementListText(u, part, 0, Latin1(heap, "12A"));
  }
  c.AddOrganization(Latin1(heap, "ACME LTD"), 0);
}

void BM_RepairDenseCandidate(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  BenchGbr p(s.Arguments(&heap, Country::kGBR, kProcessBatch));
  CandidateRecord dense(&heap);
  FillDenseCandidate(&heap, dense);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    // The repair works on the candidate in place, so each round needs a fresh copy. It is made
    // while the clock runs, so its time and blocks are part of the figures.
    CandidateRecord c(&heap, dense);
    p.RepairCandidateElements(c);
    benchmark::DoNotOptimize(c.GetStreetCount());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_RepairDenseCandidate);

// The British rule tree from depth 0 on a candidate that many rules read:
// a numbered street, a house name, a flat range, an organisation with a
// unit, three localities (the third typed as a street) and a postcode; the
// tree runs until its bound of 30 candidates or depth 6. "copies" and
// "depth" are what it reached.
void BM_RuleTreeAtBound(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  BenchGbr p(s.Arguments(&heap, Country::kGBR, kProcessBatch));
  CandidateRecord dense(&heap);
  const std::uint64_t street = dense.AddStreetEntry(0x1, 0, 0);
  dense.SetStreetElementListText(street, 2, Latin1(&heap, "HIGH STREET"));
  dense.SetStreetTokenInfo3(street, 4);
  dense.SetStreetPartElementListText(street, dense.AddStreetPart(street, 0, 0), 0,
                                     Latin1(&heap, "12/14"));
  dense.SetBuildingElementListText(dense.AddBuildingEntry(0x1, 0, 0), 1, Latin1(&heap, "12 ROSE COURT"));
  const std::uint64_t unit = dense.AddSubBuildingEntry(0x1, 0, 0);
  dense.SetSubBuildingPartElementListText(unit, dense.AddSubBuildingPart(unit), 0, Latin1(&heap, "3-5"));
  dense.AddOrganization(Latin1(&heap, "ACME LTD, UNIT 5"), 0);
  for (const char* name : {"MANCHESTER", "ANCOATS", "STATION ROAD"}) {
    // Read before the entry is added: the counts 0, 1 and 2 give the levels 0x1, 0x2 and 0x4.
    const std::uint32_t level = 1u << dense.GetLocalityCount();
    const std::uint64_t l = dense.AddLocalityEntry(level);
    dense.SetLocalityElementListText(l, 1, Latin1(&heap, name));
    dense.SetLocalityTokenInfo3(l, 4);
  }
  dense.SetPostalCodeElementListText(dense.AddPostalCodeEntry(1), 0, Latin1(&heap, "M1 1AE"));
  std::uint64_t copies = 0, depth = 0;
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    state.PauseTiming();
    // Copies left from the round before would still be in the list and distort the count. Pausing
    // stops only the clock; the blocks for the new root copy are still counted.
    p.m_addedCandidates.Clear();
    p.m_candidates.Clear();
    CandidateRecord& root = p.m_candidates.AppendCopy(dense);
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.ApplyCountryRules(root));
    copies = p.m_addedCandidates.Count();
  }
  bench::ReportAllocations(state, heap, before);
  // The list is cleared only at the start of a round, so the copies of the last round are still
  // there to be measured.
  depth = p.MaxDepth();
  state.counters["copies"] = static_cast<double>(copies);
  state.counters["depth"] = static_cast<double>(depth);
}
BENCHMARK(BM_RuleTreeAtBound);

void BM_UnitTermMatching(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  BenchGbr p(s.Arguments(&heap, Country::kGBR, kProcessBatch));
  InputTerm& unit = p.m_inputTermRows[kTermSubBuilding].AppendNew();
  FullText(unit) = Latin1(&heap, "FLAT");
  unit.m_usNumberText = Latin1(&heap, "3");
  SearchTerm term(&heap, Country::kGBR, kTermSubBuilding, 0);
  // The input term holds the word and the number 3 apart, while this text has both together with a
  // leading zero, so comparing the texts as they stand would not match them.
  FullText(term) = Latin1(&heap, "FLAT 03");
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    // The same term is used in every round; clearing the link makes each call start from an
    // unmatched term.
    term.m_pInputTerm = nullptr;
    benchmark::DoNotOptimize(p.MatchUnitTerm(term, kTermSubBuilding, 0, 0));
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_UnitTermMatching);

// n ranked records, the first with a released organisation match, every
// third one standing for it (same street): the pruning pairs the first
// with all later ones.
void BM_PruneEquivalentCandidates(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  BenchGbr p(s.Arguments(&heap, Country::kGBR, kProcessBatch));
  const auto n = static_cast<std::uint64_t>(state.range(0));
  for (std::uint64_t i = 0; i < n; ++i) {
    // The three tables run in parallel: index i must mean the same record in each, so they grow
    // together and the count in use is set to n afterwards.
    p.m_savedReferences.AppendNew();
    p.m_savedAttributes.AppendNew();
    MatchState& m = p.m_matchStates.AppendNew();
    m.m_rows.AppendNew();
    ElementMatch& street = *m.MatchAt(0, kTermStreet);
    // Indexes 0, 3, 6 and so on get the first record's street. With n = 10 these are 0, 3, 6 and
    // 9, so three later records share it.
    street.m_usText = Latin1(&heap, i % 3 == 0 ? "HIGH STREET" : "MILL LANE");
    street.m_i32Quality = 13;
  }
  p.m_stSavedStatesInUse = n;
  p.m_matchStates[0].MatchAt(0, kTermOrganization)->m_bReleased = 1;
  std::uint64_t pruned = 0;
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    state.PauseTiming();
    // Puts all scores back to one value, so that a round does not start from scores an earlier
    // pruning has changed.
    for (std::uint64_t i = 0; i < n; ++i) p.m_matchStates[i].m_i32Score = 900000;
    state.ResumeTiming();
    pruned = p.PruneEquivalentCandidates();
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["pruned"] = static_cast<double>(pruned);
}
BENCHMARK(BM_PruneEquivalentCandidates)->Arg(10)->Arg(50)->Arg(100);

void BM_RunOnTheFixture(benchmark::State& state) {
  Testing::TempFiles temp;
  const std::string path = Testing::BritishReference(6).Write(temp, "GBR5BI.MD");
  // The reference file has a heap of its own, so blocks taken from it do not enter the reported
  // count.
  ZBRL::HeapManager files(16u << 20, "Files");
  ZBRL::DatabaseFileRef ref(&files);
  ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile database(&files, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816},
                               false, false, false, 20u, "1;GBR");
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  AddressRecord& parse = s.parse.AppendNew();
  const std::uint64_t street = parse.AddStreetEntry(0x1, 0, 0);
  parse.SetStreetElementListText(street, 2, Latin1(&heap, "HIGH STREET"));
  const std::uint64_t part = parse.AddStreetPart(street, 0, 0);
  parse.SetStreetPartElementListText(street, part, 0, Latin1(&heap, "12"));
  parse.SetLocalityElementListText(parse.AddLocalityEntry(0x1), 1, Latin1(&heap, "MANCHESTER"));
  parse.SetPostalCodeElementListText(parse.AddPostalCodeEntry(0x1), 0, Latin1(&heap, "M1 1AE"));
  const std::int64_t before = heap.count;
  std::uint64_t results = 0;
  for (auto _ : state) {
    // Empties the results so that the count after Run belongs to this round alone.
    s.results.Clear();
    // The processor is built anew for each run with the clock running, so the figures cover its
    // construction and destruction as well as Run.
    BenchGbr p(s.Arguments(&heap, Country::kGBR, kProcessBatch, &database));
    benchmark::DoNotOptimize(p.Run());
    results = s.results.Count();
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["results"] = static_cast<double>(results);
}
BENCHMARK(BM_RunOnTheFixture);

}  // namespace
