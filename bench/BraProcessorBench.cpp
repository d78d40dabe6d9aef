// Micro-benchmarks of the Brazilian processor: the rule tree at its bound
// on a dense candidate, the kilometre range reading and the designator
// comparison per call, the locality revision with 3 to 6 localities (one
// id set built per call over the Brazilian fixture), and a whole run over
// the fixture on a hand-built parse of "RUA AUGUSTA 1500 / CAMPINAS / SAO
// PAULO". Heap blocks per iteration as the counter "allocs"; the rule tree
// also reports the rules it tried, its copies and its depth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountedRule.h"
#include "bench/CountingAllocator.h"
#include "processors/countries/bra/CountryProcessorBRA.h"
#include "processors/terms/InputTerm.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/BrazilianReferenceWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// Counts every rule the dispatcher tries.
class BenchBra : public CountryProcessorBRA {
 public:
  using CountryProcessorBRA::CountryProcessorBRA;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_candidates;
  using CountedBase = CountryProcessorBRA;
  // A running total for the life of the object. Code that reuses one processor has to zero it
  // before each pass, as BM_RuleTreeAtBound does; BM_RunOnTheFixture makes a new processor per
  // pass and so starts from 0.
  std::uint64_t tried = 0;
  // Scans the copies still held in m_addedCandidates, so it describes the calls since that list
  // was last cleared. With no copies the depth is 0.
  std::uint64_t MaxDepth() const {
    std::uint64_t depth = 0;
    for (std::uint64_t i = 0; i < m_addedCandidates.Count(); ++i) {
      if (m_addedCandidates[i].m_ui64RuleDepth > depth) depth = m_addedCandidates[i].m_ui64RuleDepth;
    }
    return depth;
  }

  using U = std::uint64_t;
  // Both lists stand in parentheses so that their commas do not split the macro's arguments. The
  // last list hands on the names declared in the one before it, in the same order.
  QV_COUNTED(SplitKilometreFromDeliveryService, (CandidateRecord & c, U f, U a), (c, f, a))
  QV_COUNTED(SplitKilometreFromStreet, (CandidateRecord & c, U a), (c, a))
  QV_COUNTED(StreetFromInputLine, (CandidateRecord & c, U a), (c, a))
  QV_COUNTED(MergeHouseNumberIntoStreetName, (CandidateRecord & c, U a, U g, bool same),
             (c, a, g, same))
  QV_COUNTED(MergeBlockIntoStreetName, (CandidateRecord & c, U a), (c, a))
  QV_COUNTED(JoinStreetBuildingSubBuilding, (CandidateRecord & c, U a, U e, U g), (c, a, e, g))
  QV_COUNTED(SplitSubBuildingWordFromStreetName, (CandidateRecord & c, U a), (c, a))
  QV_COUNTED(SplitTrailingNumberFromStreetName, (CandidateRecord & c, U a), (c, a))
  QV_COUNTED(SplitNumberFromStreetName, (CandidateRecord & c, U a), (c, a))
  QV_COUNTED(SplitBracketFromStreetName, (CandidateRecord & c, U a), (c, a))
  QV_COUNTED(MergeLotIntoStreetName, (CandidateRecord & c, U a, U g), (c, a, g))
  QV_COUNTED(MergeDependentLocalityIntoStreet, (CandidateRecord & c, U a, U d), (c, a, d))
  QV_COUNTED(MoveTrailingNumberFromAddInfo, (CandidateRecord & c, U a), (c, a))
  QV_COUNTED(FirstStreetToOrganization, (CandidateRecord & c, U b), (c, b))
  QV_COUNTED(SplitFloorFromStreetName, (CandidateRecord & c, U a, U b), (c, a, b))
  QV_COUNTED(StateNameLocalityRule, (CandidateRecord & c, U l), (c, l))
  QV_COUNTED(SecondStreetToDependentLocality, (CandidateRecord & c, U a, U b), (c, a, b))
  QV_COUNTED(BuildingToLocality, (CandidateRecord & c, U e, U l), (c, e, l))
};

// The text must be non-null and end in a zero, since its length is measured here. Passing the
// benchmark's own allocator lets the string's blocks show up in that heap's count.
UniString Latin1(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return out;
}

// A street with a kilometre marker, a block word and a number, a second
// street of the next line, a building, a sub-building, a delivery service
// with a marker, the state name as second locality and a district.
void FillDenseCandidate(ZBRL::Allocator* heap, CandidateRecord& c) {
  const std::uint64_t a = c.AddStreetEntry(0x1, 0, 0);
  // Packs several splits into one name: the marker KM 23, the block QUADRA 10 and the trailing
  // number 150.
  c.SetStreetElementListText(a, 2, Latin1(heap, "RODOVIA BR 116 KM 23 QUADRA 10 150"));
  c.SetStreetElementListText(a, 9, Latin1(heap, "FUNDOS 5"));
  // TokenInfo1 carries the input line: 1 for this street, 2 for the second one and 3 for the
  // localities, which puts the two streets on neighbouring lines.
  c.SetStreetTokenInfo1(a, 1);
  c.SetStreetPartElementListText(a, c.AddStreetPart(a, 0, 0), 0, Latin1(heap, "12"));
  const std::uint64_t b = c.AddStreetEntry(0x2, 0, 0);
  c.SetStreetElementListText(b, 2, Latin1(heap, "12 JARDIM AMERICA"));
  c.SetStreetTokenInfo1(b, 2);
  c.SetBuildingElementListText(c.AddBuildingEntry(0x1, 0, 0), 1, Latin1(heap, "EDIFICIO SOL"));
  c.SetSubBuildingElementListText(c.AddSubBuildingEntry(0x1, 0, 0), 1, Latin1(heap, "CASA 2"));
  const std::uint64_t f = c.AddDeliveryServiceEntry(0x1);
  // The number 15 comes before the marker KM 3, so a split at the marker leaves text on both
  // sides.
  c.SetDeliveryServicePartElementListText(f, c.AddDeliveryServicePart(f), 0, Latin1(heap, "15 KM 3"));
  // Order matters: SAO PAULO follows CAMPINAS on the same level 1, which makes the state name the
  // second locality, while CAMBUI goes in on level 2 as the district. The pair type has to be
  // spelled out in at least one element, as the bare braces give the loop no type.
  for (const auto& [level, name] : {std::pair<std::uint32_t, const char*>{1, "CAMPINAS"},
                                   {1, "SAO PAULO"}, {2, "CAMBUI"}}) {
    const std::uint64_t l = c.AddLocalityEntry(level);
    c.SetLocalityElementListText(l, 1, Latin1(heap, name));
    c.SetLocalityTokenInfo1(l, 3);
  }
}

// Processor and dense candidate are built once; each iteration runs the rules on a fresh copy, so
// no pass starts from a candidate that an earlier one has changed.
void BM_RuleTreeAtBound(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  BenchBra p(s.Arguments(&heap, Country::kBRA, kProcessBatch));
  CandidateRecord dense(&heap);
  FillDenseCandidate(&heap, dense);
  std::uint64_t copies = 0, tried = 0;
  // Taken after the setup, so that blocks used for building the processor and the dense candidate
  // stay out of "allocs".
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    // Pausing stops the clock but not the heap's counter: blocks taken while the root is copied
    // still count in "allocs".
    state.PauseTiming();
    // Without this the copies of earlier iterations would pile up, and both "copies" and "depth"
    // would cover more than one tree.
    p.m_addedCandidates.Clear();
    p.m_candidates.Clear();
    p.tried = 0;
    CandidateRecord& root = p.m_candidates.AppendCopy(dense);
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.ApplyCountryRules(root));
    copies = p.m_addedCandidates.Count();
    tried = p.tried;
  }
  bench::ReportAllocations(state, heap, before);
  // These three counters are plain values of the last iteration, not averages. The depth can be
  // read after the loop because the last tree's copies are still in the list.
  state.counters["copies"] = static_cast<double>(copies);
  state.counters["depth"] = static_cast<double>(p.MaxDepth());
  state.counters["rules"] = static_cast<double>(tried);
}
BENCHMARK(BM_RuleTreeAtBound);

// Four shapes of text are read in turn: a range, a decimal comma, three numbers in a row and a
// text without a marker. One term serves all calls, with no reset between them.
void BM_ParseTermNumberRange(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  BenchBra p(s.Arguments(&heap, Country::kBRA, kProcessBatch));
  const UniString texts[] = {Latin1(&heap, "KM 10-20"), Latin1(&heap, "KM 23,5"),
                             Latin1(&heap, "KM 10-20-30"), Latin1(&heap, "RUA AUGUSTA")};
  InputTerm term(&heap);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    for (const UniString& t : texts) benchmark::DoNotOptimize(p.ParseTermNumberRange(term, t));
  }
  bench::ReportAllocations(state, heap, before);
  // One iteration makes four calls, so 1,000 iterations report 4,000 items. The factor must follow
  // the length of texts.
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ParseTermNumberRange);

// Compares a Roman numeral with its number in both orders, a letter with the same letter plus a
// word, and two different letters. The method is static, so no processor is needed.
void BM_DesignatorsEquivalentEitherWay(benchmark::State& state) {
  bench::CountingAllocator heap;
  const UniString pairs[][2] = {{Latin1(&heap, "XIV"), Latin1(&heap, "14")},
                                {Latin1(&heap, "14"), Latin1(&heap, "XIV")},
                                {Latin1(&heap, "A"), Latin1(&heap, "A NORTE")},
                                {Latin1(&heap, "B"), Latin1(&heap, "C")}};
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    for (const auto& pair : pairs) {
      benchmark::DoNotOptimize(CountryProcessorBRA::DesignatorsEquivalentEitherWay(pair[0], pair[1]));
    }
  }
  bench::ReportAllocations(state, heap, before);
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_DesignatorsEquivalentEitherWay);

// Member order matters: path is written into temp, and ref and the database use files, so each is
// declared after what it needs and destroyed before it.
struct Fixture {
  Testing::TempFiles temp;
  std::string path = Testing::BrazilianReference().Write(temp, "BRA5BI.MD");
  ZBRL::HeapManager files{16u << 20, "Files"};
  ZBRL::DatabaseFileRef ref{&files};
  std::unique_ptr<AddressDatabaseFile> database;
  Fixture() {
    // Must come before the database is made, which takes the opened file from ref.
    ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
    database = std::make_unique<AddressDatabaseFile>(&files, ref.Get(), path.c_str(), 0,
                                                     FormatVersionRange{2, 2816}, false, false,
                                                     false, 20u, "1;BRA");
  }
};

// A street of line 1, the city CAMPINAS and n - 1 districts, the first on
// the street's line: one copy and one id set per call.
void BM_ReviseCandidateLocalities(benchmark::State& state) {
  // Declared before the processor, so the database outlives the processor that reads it.
  Fixture fixture;
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  BenchBra p(s.Arguments(&heap, Country::kBRA, kProcessBatch, fixture.database.get()));
  CandidateRecord source(&heap);
  const std::uint64_t a = source.AddStreetEntry(0x1, 0, 0);
  source.SetStreetElementListText(a, 2, Latin1(&heap, "RUA X"));
  source.SetStreetTokenInfo1(a, 1);
  // The list bounds the benchmark's argument: names[i] is read for i up to range(0) - 1, so 6 is
  // the largest value allowed.
  const char* names[] = {"CAMPINAS", "CAMBUI", "LAPA", "TAQUARAL", "CENTRO", "GUANABARA"};
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    const std::uint64_t l = source.AddLocalityEntry(i == 0 ? 0x1 : 0x2);
    source.SetLocalityElementListText(l, 1, Latin1(&heap, names[i]));
    source.SetLocalityTokenInfo1(l, i == 0 ? 2 : i == 1 ? 1 : i + 2);
  }
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    state.PauseTiming();
    p.m_candidates.Clear();
    // The revision works on the candidate in place, so each call gets a new copy of source, made
    // off the clock.
    CandidateRecord& c = p.m_candidates.AppendCopy(source);
    state.ResumeTiming();
    p.ReviseCandidateLocalities(c);
    benchmark::DoNotOptimize(p.m_candidates.Count());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_ReviseCandidateLocalities)->DenseRange(3, 6);

// Times construction, run and destruction of the processor together, since nothing here is paused;
// fixture, surroundings and parse are shared by the iterations.
void BM_RunOnTheFixture(benchmark::State& state) {
  Fixture fixture;
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  AddressRecord& parse = s.parse.AppendNew();
  const std::uint64_t street = parse.AddStreetEntry(0x1, 0, 0);
  parse.SetStreetElementListText(street, 2, Latin1(&heap, "RUA AUGUSTA"));
  parse.SetStreetPartElementListText(street, parse.AddStreetPart(street, 0, 0), 0,
                                     Latin1(&heap, "1500"));
  parse.SetLocalityElementListText(parse.AddLocalityEntry(0x1), 1, Latin1(&heap, "CAMPINAS"));
  // The state name goes in as a second locality on the same level as the city, not as a province.
  parse.SetLocalityElementListText(parse.AddLocalityEntry(0x1), 1, Latin1(&heap, "SAO PAULO"));
  const std::int64_t before = heap.count;
  std::uint64_t results = 0, rules = 0;
  for (auto _ : state) {
    // The result list outlives the processor, so without clearing it "results" would grow with the
    // number of iterations.
    s.results.Clear();
    BenchBra p(s.Arguments(&heap, Country::kBRA, kProcessBatch, fixture.database.get()));
    benchmark::DoNotOptimize(p.Run());
    results = s.results.Count();
    rules = p.tried;
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["results"] = static_cast<double>(results);
  state.counters["rules"] = static_cast<double>(rules);
}
BENCHMARK(BM_RunOnTheFixture);

}  // namespace
