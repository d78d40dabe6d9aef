// Micro-benchmarks of the word lookups of the US line parser: keyword-set
// searches that hit, and misses that the screening data reject before any
// key is compared (by length, by first letter) or that compare every key;
// the word-class tests (answered by a keyword set, by the dictionaries, or a
// miss); the state-name lookup (a direct code, a two-word name, a name found
// by probing, a miss that probes to the end).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "usa/EmbeddedTables.h"
#include "usa/NumberWords.h"
#include "usa/StateNameLookup.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/WordClassTests.h"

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

namespace {

using namespace QV;

void BM_TestWordClassesBySet(benchmark::State& state) {
  const ParseString word("BLVD");
  for (auto _ : state) benchmark::DoNotOptimize(TestWordClasses(&word, 0x80));
}
BENCHMARK(BM_TestWordClassesBySet);

void BM_TestWordClassesByDictionary(benchmark::State& state) {
  const ParseString word("PARK");
  for (auto _ : state) benchmark::DoNotOptimize(TestWordClasses(&word, 0x80));
}
BENCHMARK(BM_TestWordClassesByDictionary);

void BM_TestWordClassesMiss(benchmark::State& state) {
  const ParseString word("MAPLEWOOD");
  for (auto _ : state) benchmark::DoNotOptimize(TestWordClasses(&word, 0x402));
}
BENCHMARK(BM_TestWordClassesMiss);

// The built-in tables, unpacked once.
const EmbeddedTables* BuiltInTables() {
  static const EmbeddedTables tables(ZBRL::GetDefaultAllocator());
  return &tables;
}

void RunStateLookup(benchmark::State& state, const char* text) {
  const EmbeddedTables* tables = BuiltInTables();
  const ByteString input(nullptr, text);
  StateMatch match;
  for (auto _ : state) benchmark::DoNotOptimize(LookupStateName(input, match, &tables));
}

void BM_LookupStateNameDirect(benchmark::State& state) { RunStateLookup(state, "TX"); }
BENCHMARK(BM_LookupStateNameDirect);
void BM_LookupStateNameTwoWords(benchmark::State& state) { RunStateLookup(state, "New York"); }
BENCHMARK(BM_LookupStateNameTwoWords);
void BM_LookupStateNameProbed(benchmark::State& state) { RunStateLookup(state, "MY NEW YORK"); }
BENCHMARK(BM_LookupStateNameProbed);
void BM_LookupStateNameMiss(benchmark::State& state) { RunStateLookup(state, "SPRINGFIELD"); }
BENCHMARK(BM_LookupStateNameMiss);

}  // namespace
