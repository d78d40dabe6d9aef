// Micro-benchmarks of the word lookups of the US line parser: keyword-set
// searches that hit, and misses that the screening data reject before any
// key is compared (by length, by first letter) or that compare every key.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "usa/NumberWords.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"

namespace {

using namespace QV;

// (word, set) pairs: set 56 holds the unit words, set 14 the 104 street-word
// abbreviation pairs, set 8 the route words.
void BM_FindKeywordHit(benchmark::State& state) {
  const ParseString word("Suite");
  for (auto _ : state) benchmark::DoNotOptimize(FindKeyword(word, UsKeywordSets[56]));
}
BENCHMARK(BM_FindKeywordHit);

void BM_FindKeywordMissByLength(benchmark::State& state) {
  const ParseString word("MAINSTREETEXTENSION");
  for (auto _ : state) benchmark::DoNotOptimize(FindKeyword(word, UsKeywordSets[56]));
}
BENCHMARK(BM_FindKeywordMissByLength);

void BM_FindKeywordMissByLetter(benchmark::State& state) {
  const ParseString word("ZEBRA");
  for (auto _ : state) benchmark::DoNotOptimize(FindKeyword(word, UsKeywordSets[56]));
}
BENCHMARK(BM_FindKeywordMissByLetter);

void BM_FindKeywordMissAfterCompare(benchmark::State& state) {
  const ParseString word("SUITS");
  for (auto _ : state) benchmark::DoNotOptimize(FindKeyword(word, UsKeywordSets[56]));
}
BENCHMARK(BM_FindKeywordMissAfterCompare);

void BM_FindKeywordPairHitLate(benchmark::State& state) {
  const ParseString word("xrds");
  for (auto _ : state) benchmark::DoNotOptimize(word.FindKeywordPair(UsKeywordSets[14]));
}
BENCHMARK(BM_FindKeywordPairHitLate);

void BM_FindKeywordPairMissByLetter(benchmark::State& state) {
  const ParseString word("QUAIL");
  for (auto _ : state) benchmark::DoNotOptimize(word.FindKeywordPair(UsKeywordSets[8]));
}
BENCHMARK(BM_FindKeywordPairMissByLetter);

void BM_ClassifyNumberWord(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ClassifyNumberWord("TWENTY FIRST"));
}
BENCHMARK(BM_ClassifyNumberWord);

}  // namespace
