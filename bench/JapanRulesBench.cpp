// Micro-benchmarks of the Japanese country rules: the rule tree of a dense
// Japanese candidate (municipality, a district that runs on into the block
// area, a block area with Kanji numerals before 条 and 丁目 and a small ke,
// a number street and a number level) from depth 0 to its bound over a
// small reference file; the known-locality filter per candidate; the
// preference veto with the points per pair. Heap blocks per iteration as
// "allocs"; "candidates" is what the tree reached, "rules" the rules its
// dispatchers tried, "lookups" the rule calls that consult the reference
// data (each makes one IdSet).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/ranking/CandidateComparison.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/TempFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/refdb/JapaneseReferenceWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

UniString U8(const char* text) { return UniString::ConstructFromText(text, 4); }

// Wraps the rules listed below so that a call to one made through virtual dispatch is counted and
// then handed unchanged to the base class. Results stay those of CountryProcessorJPN; the cost is
// one or two increments per rule. The using-declarations make the two candidate lists public, so
// that a benchmark can fill, clear and read them.
class CountingProcessorJPN : public CountryProcessorJPN {
 public:
  using CountryProcessorJPN::CountryProcessorJPN;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_candidates;
  // Both counters only grow in this class. A caller that wants figures for one run has to zero
  // them first, as BM_JapaneseRuleTree does before each timed call.
  std::uint64_t tried = 0;
  std::uint64_t lookups = 0;

// Params and Args are passed in their own parentheses, so their commas don't split the macro
// arguments. The qualified call CountryProcessorJPN::Rule bypasses virtual dispatch; a plain call
// would come back to this override and recurse without end. The increments come before the call,
// so a rule that finds nothing to do is counted as well. The override keyword turns a changed base
// signature into a compile error rather than a silent zero count.
#define QV_COUNT(Rule, Reference, Params, Args) \
  bool Rule Params override {                   \
    ++tried;                                    \
    if (Reference) ++lookups;                   \
    return CountryProcessorJPN::Rule Args;      \
  }
  using U = std::uint64_t;
  // The second argument is set by hand and decides whether a call also raises lookups. When a rule
  // gains or loses its use of the reference data, its flag has to change with it, since nothing
  // here derives it.
  QV_COUNT(RuleBlockNumeralsToDigits, false, (CandidateRecord& c, U a), (c, a))
  QV_COUNT(RuleSwapSmallKe, false, (CandidateRecord& c, U a), (c, a))
  QV_COUNT(RuleLocalityTailToNumber, false, (CandidateRecord& c, U a), (c, a))
  QV_COUNT(RuleLocalityToStreet, false, (CandidateRecord& c, U a), (c, a))
  QV_COUNT(RuleStripAreaPrefix, false, (CandidateRecord& c, U a), (c, a))
  QV_COUNT(RuleSplitStreetParts, false, (CandidateRecord& c, U a), (c, a))
  QV_COUNT(RuleNumberStreetAndBlock, true, (CandidateRecord& c, U a, U b, U d), (c, a, b, d))
  QV_COUNT(RuleJoinNumberLevels, false, (CandidateRecord& c, U a, U b), (c, a, b))
  QV_COUNT(RuleNumberStreetToPart, false, (CandidateRecord& c, U a, U b), (c, a, b))
  QV_COUNT(RuleResplitLocalities, true, (CandidateRecord& c, U a, U b, U d, U e), (c, a, b, d, e))
  QV_COUNT(RuleSwapCityLevels, true, (CandidateRecord& c, U a, U b), (c, a, b))
  QV_COUNT(RuleDropMachiSuffix, true, (CandidateRecord& c, U a), (c, a))
  QV_COUNT(RuleSplitFourCharDistrict, true, (CandidateRecord& c, U a), (c, a))
  QV_COUNT(RuleKyotoChome, true, (CandidateRecord& c, U a, U b, U d), (c, a, b, d))
  QV_COUNT(RuleStreetToLocality, true, (CandidateRecord& c, U a, U b, U d), (c, a, b, d))
  QV_COUNT(RuleMergeStreetIntoBlock, true, (CandidateRecord& c, U a, U b), (c, a, b))
#undef QV_COUNT
};

// A small reference file, written once.
const std::string& ReferencePath() {
  // temp is declared before path, so it is constructed first and destroyed after it, at program
  // exit. The lambda runs on the first call only; later benchmarks get the same path and write
  // nothing.
  static Testing::TempFiles temp;
  static const std::string path = [] {
    Testing::JapaneseReferenceWriter w;
    // KITA gets a key but no name record, while SAPPORO, CHUOKU and HONGO get both.
    for (const char* name : {"SAPPORO", "CHUOKU", "HONGO", "KITA"}) w.AddKey(U8(name), {1});
    w.AddName(1, U8("SAPPORO"), {1});
    w.AddName(2, U8("CHUOKU"), {1});
    w.AddName(3, U8("HONGO"), {1});
    return w.Write(temp, "JPN5BI.MD");
  }();
  return path;
}

// Everything a processor needs, in dependent order: around takes the address of heap, and file
// takes files and ref. Members are built in declaration order and destroyed in reverse, so file
// goes before ref, and ref before files. Keep that order when adding members. The reference file
// is given files as its manager, not heap, which is the allocator whose count the benchmarks
// report.
struct Surroundings {
  Surroundings()
      : files(16u << 20, "Files"), ref(&files), around(&heap) {
    // The database has to be opened before the next statement, which passes ref.Get() on to
    // AddressDatabaseFile.
    ZBRL::DatabaseFile::Open(ref, &files, ReferencePath().c_str(), false, false, 16, 1);
    file = std::make_unique<AddressDatabaseFile>(&files, ref.Get(), ReferencePath().c_str(), 0,
                                                 FormatVersionRange{2, 2816}, false, false, false,
                                                 20u, "");
    around.parse.AppendNew();
  }
  bench::CountingAllocator heap;
  ZBRL::HeapManager files;
  ZBRL::DatabaseFileRef ref;
  std::unique_ptr<AddressDatabaseFile> file;
  Testing::ProcessorSurroundings around;
};

// Locality levels 1, 2 and 4 are filled and 3 is left out. The level 4 text gives the numeral
// rules two places to work on: 十二 (12) before 条 and 三 (3) before 丁目. Both street entries hold
// digits only.
void FillDenseCandidate(CandidateRecord& c) {
  c.SetLocalityElementListText(c.AddLocalityEntry(1), 1, U8("SAPPORO"));
  c.SetLocalityElementListText(c.AddLocalityEntry(2), 1, U8("中央区本郷"));
  c.SetLocalityElementListText(c.AddLocalityEntry(4), 1, U8("大字十二条三丁目ケ丘"));
  const std::uint64_t s1 = c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(s1, 2, U8("12"));
  const std::uint64_t s2 = c.AddStreetEntry(2, 0, 0);
  c.SetStreetElementListText(s2, 2, U8("7"));
}

void BM_JapaneseRuleTree(benchmark::State& state) {
  Surroundings s;
  CountingProcessorJPN p(s.around.Arguments(&s.heap, Country::kJPN, kProcessBatch, s.file.get()));
  CandidateRecord& root = p.m_candidates.AppendNew();
  FillDenseCandidate(root);
  std::uint64_t candidates = 0, tried = 0, lookups = 0, depth = 0;
  // Taken after the candidate is filled, so the blocks of the setup stay out of the reported
  // figure.
  const std::int64_t before = s.heap.count;
  for (auto _ : state) {
    // Puts the processor back to one active root and no added candidates; otherwise results of
    // earlier iterations would pile up. Pausing stops the clock but not heap.count, so a block
    // taken in this stretch would still be reported.
    state.PauseTiming();
    p.m_addedCandidates.Clear();
    root.m_bActive = 1;
    p.tried = 0;
    p.lookups = 0;
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.ApplyCountryRules(root));
    // These values are overwritten in each iteration, so the counters show the last run and not a
    // sum. The root is included: with five added candidates the figure is 6.
    candidates = p.m_candidates.Count() + p.m_addedCandidates.Count();
    tried = p.tried;
    lookups = p.lookups;
    // The greatest rule depth among the added candidates, or 0 when the tree added none.
    depth = 0;
    for (std::uint64_t i = 0; i < p.m_addedCandidates.Count(); ++i) {
      depth = std::max<std::uint64_t>(depth, p.m_addedCandidates[i].m_ui64RuleDepth);
    }
  }
  bench::ReportAllocations(state, s.heap, before);
  state.counters["candidates"] = static_cast<double>(candidates);
  state.counters["rules"] = static_cast<double>(tried);
  state.counters["lookups"] = static_cast<double>(lookups);
  state.counters["depth"] = static_cast<double>(depth);
}
BENCHMARK(BM_JapaneseRuleTree);

void BM_JapaneseKnownLocalityFilter(benchmark::State& state) {
  Surroundings s;
  CountingProcessorJPN p(s.around.Arguments(&s.heap, Country::kJPN, kProcessBatch, s.file.get()));
  // Three candidates that differ in level 4 only: HONGO is in the reference file, 1CHOME and KAMI
  // are not.
  for (const char* block : {"HONGO", "1CHOME", "KAMI"}) {
    CandidateRecord& c = p.m_candidates.AppendNew();
    c.SetLocalityElementListText(c.AddLocalityEntry(1), 1, U8("SAPPORO"));
    c.SetLocalityElementListText(c.AddLocalityEntry(2), 1, U8("CHUOKU"));
    c.SetLocalityElementListText(c.AddLocalityEntry(4), 1, U8(block));
  }
  const std::int64_t before = s.heap.count;
  for (auto _ : state) {
    // Sets the flags again so that each pass of the filter starts with all three candidates
    // active, whatever the pass before decided.
    for (std::uint64_t i = 0; i < p.m_candidates.Count(); ++i) p.m_candidates[i].m_bActive = 1;
    p.FilterCandidates();
  }
  bench::ReportAllocations(state, s.heap, before);
  state.counters["candidates"] = static_cast<double>(p.m_candidates.Count());
}
BENCHMARK(BM_JapaneseKnownLocalityFilter);

void BM_JapanesePreferencePair(benchmark::State& state) {
  Surroundings s;
  CountingProcessorJPN p(s.around.Arguments(&s.heap, Country::kJPN, kProcessBatch, s.file.get()));
  MatchState sa(&s.heap), sb(&s.heap);
  // Both sides get the same texts and qualities, so the pair differs only in the three fields set
  // on a below. Three rows are needed because row 2 is written; row 1 stays as AppendNew made it.
  for (MatchState* m : {&sa, &sb}) {
    while (m->m_rows.Count() < 3) m->m_rows.AppendNew();
    m->m_rows[0].m_aMatches[kTermStreet].m_usText = U8("本町二丁目");
    m->m_rows[0].m_aMatches[kTermStreet].m_i32Quality = 13;
    m->m_rows[2].m_aMatches[kTermLocality].m_usText = U8("北一条");
    m->m_rows[2].m_aMatches[kTermLocality].m_i32Quality = 13;
  }
  CandidateReference ra(&s.heap), rb(&s.heap);
  CandidateComparison a, b;
  // The comparisons hold plain pointers, so the states and references must outlive them; they are
  // declared earlier for that reason.
  a.m_pState = &sa;
  a.m_pReference = &ra;
  b.m_pState = &sb;
  b.m_pReference = &rb;
  a.m_ePostal = 1;
  a.m_eResults = 1;
  a.m_eAreaSame = 1;
  const std::int64_t before = s.heap.count;
  for (auto _ : state) {
    // Starts from zero in each iteration so that points don't build up. The result of the veto is
    // not looked at: both calls run each time.
    std::uint32_t points = 0;
    benchmark::DoNotOptimize(p.VetoPreference(a, b));
    p.AddPreferencePoints(a, b, points);
    benchmark::DoNotOptimize(points);
  }
  bench::ReportAllocations(state, s.heap, before);
}
BENCHMARK(BM_JapanesePreferencePair);

}  // namespace
