// Micro-benchmarks of the parser's token store: cutting address lines into
// tokens (tokens/s, allocator blocks per line: the texts of the tokens; the
// per-token lists start with room for 50 tokens), cached span answers, and
// copies of ranges and segments; rule trials per second and per address of
// the sub-grammar runtime with synthetic rules, and memo answers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarDrivers.h"
#include "parse/TextSegment.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

const std::vector<std::u16string>& Lines() {
  static const std::vector<std::u16string> lines = {
      u"Mr John Smith",        u"Acme Widgets Ltd.",     u"12A Main St., Apt 3",
      u"Hauptstra\u00DFe 5-7", u"75008 Paris CEDEX 08",  u"O'Neil-Smith Road (rear)",
      u"PO Box 1234",          u"Springfield IL 62704",
  };
  return lines;
}

void LoadLines(Tokenizer& t, std::size_t lines) {
  OriginRecord origin;
  for (std::size_t i = 0; i < lines; ++i) {
    const std::u16string& s = Lines()[i % Lines().size()];
    t.AddText(UniString::ConstructFromUnitsCountedWithAllocator(
                  t.GetAllocator(), s.data(), static_cast<std::uint32_t>(s.size())),
              1, i + 1, origin, 0);
  }
}

// Cutting 1 to 19 lines into tokens: cost should grow linearly with lines.
void BM_AddLines(benchmark::State& state) {
  bench::CountingAllocator heap;
  const std::size_t lines = static_cast<std::size_t>(state.range(0));
  std::int64_t tokens = 0;
  for (auto _ : state) {
    Tokenizer t(&heap, Country::kDEU);
    t.ApplyDelimiterKind(0);
    LoadLines(t, lines);
    tokens += static_cast<std::int64_t>(t.GetTokenCount());
    benchmark::DoNotOptimize(t.GetWordUnitCount());
  }
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens),
                                                  benchmark::Counter::kIsRate);
  state.counters["allocs/line"] = benchmark::Counter(
      static_cast<double>(heap.count) / static_cast<double>(lines),
      benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AddLines)->Arg(1)->Arg(4)->Arg(8)->Arg(19);

// A span answer asked again is read from the cache.
void BM_CachedWordInfo(benchmark::State& state) {
  Tokenizer t(nullptr, Country::kDEU);
  LoadLines(t, 3);
  for (std::uint64_t i = 0; i < t.GetTokenCount(); ++i) t.GetWordInfo(i, 0);
  std::uint64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.GetWordInfo(i, 0).entryNumber);
    i = (i + 1) % t.GetTokenCount();
  }
}
BENCHMARK(BM_CachedWordInfo);

void BM_CachedAssembledText(benchmark::State& state) {
  Tokenizer t(nullptr, Country::kDEU);
  LoadLines(t, 3);
  t.AssembleText(1, 2, D_ST);
  for (auto _ : state) benchmark::DoNotOptimize(t.AssembleText(1, 2, D_ST).GetUnitLength());
}
BENCHMARK(BM_CachedAssembledText);

// Copies of ranges and of segments over texts without joined units take no
// allocator block.
void BM_CopyRangeAndSegment(benchmark::State& state) {
  bench::CountingAllocator heap;
  Tokenizer t(&heap, Country::kDEU);
  OriginRecord origin;
  t.AddText(UniString::ConstructFromUnitsCountedWithAllocator(&heap, u"MAIN STREET NORTH", 17), 1,
            1, origin, 0);
  const TextSegment whole = TextSegment::ConstructWhole(t);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    TextSegment s = TextSegment::ConstructSub(whole, 1, 2);
    TokenRange r(s);
    benchmark::DoNotOptimize(r.GetCount() + s.GetUnitCount());
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(heap.count - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CopyRangeAndSegment);

}  // namespace
}  // namespace QV

// ---- Sub-grammar runtime ----

namespace QV {
namespace {

// A rule that tests its segment and refuses: every trial reaches the rule.
bool Refuse(TextSegment& s, ParseWorkspace*, GeneralParser&, GrammarRunState&, std::uint32_t) {
  return s.GetUnitCount() == 0;
}
bool AcceptAll(TextSegment& s, ParseWorkspace*, GeneralParser&, GrammarRunState&, std::uint32_t) {
  s.AddHint(D_ST, 1);
  return true;
}
constexpr GrammarRule kRefuse = {1, 1024, 1, 1024, 4, 1, &Refuse, nullptr};
constexpr GrammarRule kAccept = {1, 1024, 1, 1024, 4, 1, &AcceptAll, nullptr};
const GrammarRule* const kEmptyTable[1] = {nullptr};
const GrammarRule* const kStreetRules[3] = {nullptr, &kRefuse, &kAccept};
const GrammarRuleTables kBenchTables = {
    {kEmptyTable, kEmptyTable, kEmptyTable, kEmptyTable, kEmptyTable, kEmptyTable, kEmptyTable,
     kStreetRules, kEmptyTable, kEmptyTable, kEmptyTable, kEmptyTable, kEmptyTable, kEmptyTable,
     kEmptyTable},
    {1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1},
};

void LoadParser(GeneralParser& parser, std::size_t lines, std::initializer_list<int> streetIds) {
  RuleIdListSet lists{};
  int i = 0;
  for (int id : streetIds) lists.lists[RuleIdBlockOf(StreetGrammar)][i++] = id;
  parser.SetRuleLists(lists);
  LoadLines(parser.GetTokenizer(), lines);
}

// Rule trials: the street grammar applied once to every span of four lines
// (the memo is left out: each span is asked once), one refusing rule.
void BM_RuleTrials(benchmark::State& state) {
  std::int64_t trials = 0;
  for (auto _ : state) {
    GeneralParser parser(nullptr, kBenchTables);
    LoadParser(parser, 4, {1});
    Tokenizer& t = parser.GetTokenizer();
    const std::uint64_t n = t.GetTokenCount();
    for (std::uint64_t s = 0; s < n; ++s) {
      for (std::uint64_t c = 1; s + c <= n; ++c) {
        TextSegment seg = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, s, c));
        std::uint32_t pass = 1;
        benchmark::DoNotOptimize(
            ApplySubGrammar(StreetGrammar, parser, seg, parser.GetGrammarRunState(), pass, true));
      }
    }
    trials += static_cast<std::int64_t>(t.GetTotalRuleSteps());
  }
  state.counters["trials/s"] =
      benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kIsRate);
  state.counters["trials/address"] =
      benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RuleTrials);

// The same question asked again is answered from the memo.
void BM_MemoAnswer(benchmark::State& state) {
  GeneralParser parser(nullptr, kBenchTables);
  LoadParser(parser, 3, {2});
  const TextSegment whole = TextSegment::ConstructWhole(parser.GetTokenizer());
  TextSegment first = whole;
  std::uint32_t pass = 1;
  ApplySubGrammar(StreetGrammar, parser, first, parser.GetGrammarRunState(), pass, true);
  for (auto _ : state) {
    TextSegment again = TextSegment::ConstructFromRange(whole);
    benchmark::DoNotOptimize(
        ApplySubGrammar(StreetGrammar, parser, again, parser.GetGrammarRunState(), pass, true));
  }
  state.counters["trials"] =
      static_cast<double>(parser.GetTokenizer().GetTotalRuleSteps());  // stays 1
}
BENCHMARK(BM_MemoAnswer);

}  // namespace
}  // namespace QV
