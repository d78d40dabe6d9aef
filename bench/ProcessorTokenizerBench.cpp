// Micro-benchmarks of the processor tokenizer's word handling on typical
// street texts: the variant pattern of a word (a table hit, a rule that
// derives a short form, a miss), the number-word normalisation of a line
// the classification of a phrase, and the tokenizer's key sets: the keys of
// a search term, of an element and the line splitter's key. The "allocs"
// counter shows the heap blocks per call taken from the allocator of the
// pattern or of the tokenizer and its lists; "tokens" the tokens a call
// leaves (each token is one record and one block of candidate bits).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/CountingAllocator.h"
#include "text/ByteText.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "words/NumberPhrases.h"
#include "words/NumberWordConversions.h"
#include "words/ProcessorTokenizer.h"
#include "words/VariantPatternBuilder.h"

namespace {

using namespace QV;

UniString Word(const char16_t* units) {
  std::uint32_t n = 0;
  while (units[n] != 0) ++n;
  return UniString::ConstructFromUnitsCounted(units, n);
}

void BuildPattern(benchmark::State& state, Country::Index country, const char16_t* text,
                  std::uint32_t kind, std::uint32_t position) {
  bench::CountingAllocator heap;
  VariantPatternBuilder builder;
  builder.Construct(&heap, country);
  const UniString word = Word(text);
  UniString pattern;
  for (auto _ : state) {
    benchmark::DoNotOptimize(builder.BuildWordPattern(pattern, word, kind, position));
  }
  bench::ReportAllocations(state, heap);
}

void BM_BuildWordPatternTableHit(benchmark::State& state) {
  BuildPattern(state, Country::kFRA, u"PTE", 0, kWordBetween);  // row 48 of 66
}
BENCHMARK(BM_BuildWordPatternTableHit);

void BM_BuildWordPatternSaint(benchmark::State& state) {
  BuildPattern(state, Country::kDEU, u"ST.PETER", 0, kWordOnly);
}
BENCHMARK(BM_BuildWordPatternSaint);

void BM_BuildWordPatternFloor(benchmark::State& state) {
  BuildPattern(state, Country::kGBR, u"TWELVETH FLOOR", 0, kWordOnly);
}
BENCHMARK(BM_BuildWordPatternFloor);

void BM_BuildWordPatternMiss(benchmark::State& state) {
  BuildPattern(state, Country::kFRA, u"REPUBLIQUE", 0, kWordBetween);
}
BENCHMARK(BM_BuildWordPatternMiss);

void BM_NormalizeNumberWords(benchmark::State& state) {
  ByteText line = ByteText::ConstructFromText("TWENTY FIRST AVENUE NORTH ONE HUNDRED");
  ByteText out;
  for (auto _ : state) benchmark::DoNotOptimize(NormalizeNumberWords(&out, &line));
}
BENCHMARK(BM_NormalizeNumberWords);

void BM_ClassifyNumberPhrase(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProcessorNumbers::ClassifyNumberPhrase("TWENTY FIRST STREET"));
  }
}
BENCHMARK(BM_ClassifyNumberPhrase);

// One tokenizer operation per iteration on `text`, the lists emptied
// between calls as the processors do between addresses.
template <typename Operation>
void Tokenize(benchmark::State& state, Country::Index country, std::int32_t mode,
              const char16_t* text, Operation operation) {
  bench::CountingAllocator heap;
  ProcessorTokenizer tokenizer(&heap, country, mode, 1);
  ProcessorTokenList main(&heap), second(&heap), third(&heap);
  const UniString term = Word(text);
  std::uint64_t tokens = 0;
  operation(tokenizer, term, main, second, third);  // the lists' arrays grow once
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    main.Clear();
    second.Clear();
    third.Clear();
    operation(tokenizer, term, main, second, third);
    tokens = main.Count() + second.Count() + third.Count();
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["tokens"] = static_cast<double>(tokens);
}

void SearchTerm(ProcessorTokenizer& t, const UniString& term, ProcessorTokenList& main,
                ProcessorTokenList& second, ProcessorTokenList&) {
  UniString work(term);
  t.TokenizeSearchTerm(work, main, second, false);
}

void Element(ProcessorTokenizer& t, const UniString& term, ProcessorTokenList& main,
             ProcessorTokenList&, ProcessorTokenList&) {
  UniString work(term);
  t.TokenizeElement(work, main);
}

void Split(ProcessorTokenizer& t, const UniString& term, ProcessorTokenList& main,
           ProcessorTokenList& second, ProcessorTokenList& third) {
  t.SplitLine(term, main, second, third, true);
}

void BM_TokenizeSearchTermStreet(benchmark::State& state) {
  Tokenize(state, Country::kGBR, 4, u"KINGSTON HILL ROAD 12", SearchTerm);
}
BENCHMARK(BM_TokenizeSearchTermStreet);

void BM_TokenizeSearchTermFrench(benchmark::State& state) {
  Tokenize(state, Country::kFRA, 0, u"RUE DU GENERAL DE GAULLE", SearchTerm);
}
BENCHMARK(BM_TokenizeSearchTermFrench);

void BM_TokenizeElement(benchmark::State& state) {
  Tokenize(state, Country::kDEU, 4, u"HAUPTSTRASSE 12", Element);
}
BENCHMARK(BM_TokenizeElement);

void BM_SplitLine(benchmark::State& state) {
  Tokenize(state, Country::kGBR, 4, u"12A EASTFIELD ROAD NORTH WEST", Split);
}
BENCHMARK(BM_SplitLine);

void BM_SplitLineShort(benchmark::State& state) {
  Tokenize(state, Country::kGBR, 4, u"HIGH ST", Split);
}
BENCHMARK(BM_SplitLineShort);

}  // namespace
