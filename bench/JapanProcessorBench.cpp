// The Japanese processor's hot hooks, called directly on a processor
// without reference data.
//
// BM_JapanSplitStreetNameAndType: the term-variant hook for one text (it
// runs for every term text): 0 the level-1 street "3", 1 the level-1 street
// 銀座四丁目, 2 the romanised level-2 locality SHINJUKU. Reports the heap
// blocks per call ("allocs") and the alternatives of the longer list
// ("alternatives").
// BM_JapanTokenizeSearchTerms: the search tokens of five input terms
// (two streets, a building, a sub-building, an organisation), tokens
// ("tokens") and heap blocks per call.
// BM_JapanResultHooks: the four result hooks on one record (chome street,
// banchi, go, organisation), the record rebuilt each time; heap blocks per
// record.
#include <benchmark/benchmark.h>

#include "bench/MallocCounter.h"

#include "bench/CountingAllocator.h"
#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermTextRoles.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// Calls single hooks of the Japanese processor on hand-filled terms, records and matches, and
// reports heap use beside the time. Each benchmark builds one processor ahead of the loop and
// feeds it directly, without running the steps that would come before the hook. The block figure
// is the growth of t_mallocs over the loop, averaged over the iterations by the counter flag; the
// count of the CountingAllocator is not read here. U8 turns the literals into the strings the
// hooks take.
UniString U8(const char* text) { return UniString::ConstructFromText(text, 4); }

// The using-declarations make these base-class tables reachable, so that the benchmarks can put in
// terms and clear tokens themselves.
class BenchProcessorJPN : public CountryProcessorJPN {
 public:
  using CountryProcessorJPN::CountryProcessorJPN;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tokenRows;
  using CountryProcessor::m_ui16SearchKinds;
};

std::int64_t CountAlternatives(const UniString& list) {
  // A non-empty list has one alternative more than it has bars: A|B|C has two bars and gives 3.
  // The empty list is handled apart, as it would otherwise give 1.
  std::int64_t n = list.IsEmpty() ? 0 : 1;
  for (std::uint32_t i = 0; i < list.GetUnitLength(); ++i) n += list.GetUnits()[i] == u'|';
  return n;
}

void BM_JapanSplitStreetNameAndType(benchmark::State& state) {
  struct Case {
    const char* text;
    std::int64_t kind;
    std::int64_t level;
  };
  const Case cases[] = {{"3", kTermStreet, 1},
                        {"銀座四丁目", kTermStreet, 1},
                        {"SHINJUKU", kTermLocality, 2}};
  // The benchmark argument is the index into the cases, so the range registered below must stay
  // within 0 to 2 as long as there are three of them.
  const Case& c = cases[state.range(0)];
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  BenchProcessorJPN p(s.Arguments(&heap, Country::kJPN, kProcessBatch));
  const UniString text = U8(c.text);
  UniString keys(&heap), type(&heap), variants(&heap), copy(&heap);
  std::int64_t longest = 0;
  const std::uint64_t before = t_mallocs;
  for (auto _ : state) {
    // Emptied before each call so that variants of the round before are not counted again.
    variants.AssignUnits(nullptr, 0);
    p.SplitStreetNameAndType(keys, type, variants, copy, text, c.kind, c.level, false);
    benchmark::DoNotOptimize(keys);
    longest = std::max({longest, CountAlternatives(keys), CountAlternatives(variants)});
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(t_mallocs - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["alternatives"] = static_cast<double>(longest);
}
BENCHMARK(BM_JapanSplitStreetNameAndType)->DenseRange(0, 2);

void BM_JapanTokenizeSearchTerms(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  BenchProcessorJPN p(s.Arguments(&heap, Country::kJPN, kProcessBatch));
  p.m_ui16SearchKinds = 0x40 | 0x200 | 0x400;
  const struct {
    std::uint64_t row;
    const char* text;
  } terms[] = {{kTermStreet, "銀座四丁目"},
               {kTermStreet, "三"},
               {kTermBuilding, "銀座ビル"},
               {kTermSubBuilding, "501"},
               {kTermOrganization, "山田商事"}};
  for (const auto& t : terms) {
    // The kind of the term is also the index of its row, so both street terms land in the same
    // row, one after the other.
    InputTerm& term = p.m_inputTermRows[t.row].AppendNew();
    TermText(term) = U8(t.text);
    FullText(term) = U8(t.text);
  }
  std::uint64_t tokens = 0;
  const std::uint64_t before = t_mallocs;
  for (auto _ : state) {
    // Both token tables are emptied together; otherwise tokens would pile up from round to round
    // and the count would not be that of the five terms.
    p.m_tlSearchTokens.Clear();
    p.m_tokenRows.Clear();
    p.TokenizeSearchTerms();
    tokens = p.m_tlSearchTokens.Count();
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(t_mallocs - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["tokens"] = static_cast<double>(tokens);
}
BENCHMARK(BM_JapanTokenizeSearchTerms);

void BM_JapanResultHooks(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.result.ElementAbbreviation = kSwitchOn;
  BenchProcessorJPN p(s.Arguments(&heap, Country::kJPN, kProcessBatch));
  p.m_bAdjustResultCandidates = 1;
  // The match built in the loop keeps a pointer to this term, so the term has to outlive every one
  // of those matches.
  InputTerm organisation(&heap);
  TermText(organisation) = U8("山田商事営業部");
  const std::uint64_t before = t_mallocs;
  for (auto _ : state) {
    // Record and match are built and destroyed with the clock running, so their cost is part of
    // the figures.
    CandidateRecord record(&heap);
    const std::uint64_t s0 = record.AddStreetEntry(0x1, 0, 0);
    record.SetStreetElementListText(s0, 2, U8("3丁目"));
    record.SetStreetPartElementListText(s0, record.AddStreetPart(s0, 0, 0), 0, U8("10号"));
    record.SetStreetElementListText(record.AddStreetEntry(0x2, 0, 0), 2, U8("5番地"));
    record.SetOrganizationElementListText(record.AddOrganizationEntry(0x1, 0), 1, U8("山田商事"));
    MatchState match(&heap);
    match.m_rows.AppendNew();
    ElementMatch& org = match.m_rows[0].m_aMatches[kTermOrganization];
    // The matched name, the record's name and the input term all differ: (株)山田商事, 山田商事 and
    // 山田商事営業部.
    org.m_usText = U8("(株)山田商事");
    org.m_i32Quality = 7;
    org.m_i64InputTermRow = kTermOrganization;
    org.m_pInputTerm = &organisation;
    p.PrepareResultRecord(record, match);
    p.WriteStreetResult(record, match, 0);
    p.WriteResultElement(record, match);
    p.AdjustResultCandidate(record, match);
    benchmark::DoNotOptimize(record);
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(t_mallocs - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_JapanResultHooks);

}  // namespace
