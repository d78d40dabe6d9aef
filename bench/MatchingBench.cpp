// Micro-benchmarks of the matching library's measures: the facade's string
// and postal-code comparisons and the LCS similarity of unit texts, by text
// length. A counting allocator reports the blocks each comparison takes
// ("allocs/op"): the string comparisons take their two unit texts, the
// postal-code comparison its two prepared codes, the unit measures nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "match/MatchingLibrary.h"
#include "match/compare/EditSimilarity.h"
#include "match/compare/RunSimilarity.h"
#include "match/phonetic/BigramSimilarity.h"
#include "match/phonetic/DoubleMetaphoneEncoder.h"
#include "match/phonetic/LetterRuleEncoder.h"
#include "match/standardise/WordStandardizer.h"
#include "match/tables/NumberFormDictionary.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// Passes requests straight to malloc and free and keeps a running total of requests. A benchmark
// gives one instance to the library or standardizers it measures, notes the total before its loop,
// and ReportAllocations turns the growth into a per-iteration figure. The counter is a plain
// integer, so an instance belongs to one thread.
class CountingAllocator : public ZBRL::Allocator {
 public:
  CountingAllocator() : Allocator(~std::uint64_t{0}, "Bench") {}
  void* Allocate(std::uint64_t size) override {
    ++allocations;
    // malloc(0) may answer null, which a caller could take for exhaustion, so an empty request
    // becomes one byte.
    return std::malloc(size == 0 ? 1 : size);
  }
  // The total is not lowered here: it counts blocks requested, not blocks still held, so a block
  // taken and freed within one iteration still shows up.
  void Free(void* p, std::uint64_t) override { std::free(p); }
  bool IsInUse() const override { return false; }
  std::uint64_t allocations = 0;
};

// Two street-like texts of n units that differ in one place.
std::string Word(std::int64_t n, char change) {
  std::string text;
  // Steps of 7 through 26 letters visit each letter once before repeating, so neighbouring units
  // differ: n = 5 gives AHOVC.
  for (std::int64_t i = 0; i < n; ++i) text.push_back(static_cast<char>('A' + (i * 7) % 26));
  // The middle unit becomes a digit, which the letter sequence cannot contain: for n = 5, '1'
  // gives AH1VC and '2' gives AH2VC. Texts of one or two units stay unchanged.
  if (n > 2) text[static_cast<std::size_t>(n / 2)] = change;
  return text;
}

// Each length becomes a separate run, read back through state.range(0) and shown in the run's
// name, as in BM_CompareStrings8/5.
void Lengths(benchmark::internal::Benchmark* b) {
  for (std::int64_t n : {5, 12, 30, 50, 200}) b->Arg(n);
}

// Call it after the timing loop, when the iteration count is final. A total that grows from 12 to
// 212 over 100 iterations reports 2. With no iterations the divisor is 1, which avoids a division
// by zero.
void ReportAllocations(benchmark::State& state, const CountingAllocator& allocator,
                       std::uint64_t before) {
  state.counters["allocs/op"] = benchmark::Counter(
      static_cast<double>(allocator.allocations - before) /
      static_cast<double>(state.iterations() == 0 ? 1 : state.iterations()));
}

void BM_CompareStrings8(benchmark::State& state) {
  // Declared before the library, so it is destroyed after it and is still there for blocks the
  // library gives back in its destructor.
  CountingAllocator allocator;
  MatchingLibrary library(&allocator, Country::kDEU, 1);
  const UniString a = UniString::ConstructFromText(Word(state.range(0), '1').c_str(), 9);
  // The second text is three units longer, so the lengths differ and the digits fall in different
  // places: for n = 5, AH1VC meets AHOV2JQX.
  const UniString b = UniString::ConstructFromText(Word(state.range(0) + 3, '2').c_str(), 9);
  // Taken after the library and both texts exist, so their setup is left out. Blocks taken by the
  // first comparison do count, spread over the iterations.
  const std::uint64_t before = allocator.allocations;
  for (auto _ : state) benchmark::DoNotOptimize(library.CompareStrings(kMatcher8, a, b, 1));
  ReportAllocations(state, allocator, before);
}
BENCHMARK(BM_CompareStrings8)->Apply(Lengths);

void BM_ComparePostalCodes(benchmark::State& state) {
  CountingAllocator allocator;
  MatchingLibrary library(&allocator, Country::kGBR, 1);
  const UniString a = UniString::ConstructFromText(Word(state.range(0), '1').c_str(), 9);
  const UniString b = UniString::ConstructFromText(Word(state.range(0), '2').c_str(), 9);
  const std::uint64_t before = allocator.allocations;
  for (auto _ : state) benchmark::DoNotOptimize(library.ComparePostalCodes(a, b));
  ReportAllocations(state, allocator, before);
}
BENCHMARK(BM_ComparePostalCodes)->Apply(Lengths);

void BM_LcsSimilarityUnits(benchmark::State& state) {
  const std::string a = Word(state.range(0), '1');
  const std::string b = Word(state.range(0), '2');
  const auto* x = reinterpret_cast<const std::uint8_t*>(a.data());
  const auto* y = reinterpret_cast<const std::uint8_t*>(b.data());
  // One length serves both texts, because Word gives equal sizes for equal n.
  const auto n = static_cast<std::uint32_t>(a.size());
  for (auto _ : state) benchmark::DoNotOptimize(LcsSimilarity(x, n, y, n, false).score);
}
BENCHMARK(BM_LcsSimilarityUnits)->Apply(Lengths);

// The measure is a static member, so this run needs neither a library object nor an allocator.
void BM_LcsSimilarity16(benchmark::State& state) {
  const UniString a = UniString::ConstructFromText(Word(state.range(0), '1').c_str(), 9);
  const UniString b = UniString::ConstructFromText(Word(state.range(0), '2').c_str(), 9);
  for (auto _ : state) benchmark::DoNotOptimize(MatchingLibrary::LcsSimilarity16(a, b));
}
BENCHMARK(BM_LcsSimilarity16)->Apply(Lengths);

void BM_RunSimilarity3(benchmark::State& state) {
  const std::string a = Word(state.range(0), '1');
  const std::string b = Word(state.range(0), '2');
  const auto* x = reinterpret_cast<const std::uint8_t*>(a.data());
  const auto* y = reinterpret_cast<const std::uint8_t*>(b.data());
  const auto n = static_cast<std::uint32_t>(a.size());
  for (auto _ : state) benchmark::DoNotOptimize(RunSimilarity3(x, n, y, n));
}
BENCHMARK(BM_RunSimilarity3)->Apply(Lengths);

}  // namespace

// The standardising half: sound keys, bigram similarity and the number-form
// lookup allocate nothing; their cost by word length.
namespace {

void BM_DoubleMetaphoneCompare(benchmark::State& state) {
  const std::string a = Word(state.range(0), '1');
  const std::string b = Word(state.range(0), '2');
  const auto* x = reinterpret_cast<const std::uint8_t*>(a.data());
  const auto* y = reinterpret_cast<const std::uint8_t*>(b.data());
  for (auto _ : state) {
    benchmark::DoNotOptimize(CompareDoubleMetaphoneInPlace(x, a.size(), y, b.size()));
  }
}
BENCHMARK(BM_DoubleMetaphoneCompare)->Apply(Lengths);

void BM_GermanLetterRuleKey(benchmark::State& state) {
  const std::string a = Word(state.range(0), '1');
  const auto* x = reinterpret_cast<const std::uint8_t*>(a.data());
  for (auto _ : state) benchmark::DoNotOptimize(GermanPhoneticEncoder8::MakeKey(x, a.size()));
}
BENCHMARK(BM_GermanLetterRuleKey)->Apply(Lengths);

void BM_BigramSimilarity(benchmark::State& state) {
  const std::string a = Word(state.range(0), '1');
  const std::string b = Word(state.range(0), '2');
  const auto* x = reinterpret_cast<const std::uint8_t*>(a.data());
  const auto* y = reinterpret_cast<const std::uint8_t*>(b.data());
  const auto n = static_cast<std::uint32_t>(a.size());
  // The argument order differs from LcsSimilarity and RunSimilarity3: both pointers come first,
  // then both lengths.
  for (auto _ : state) benchmark::DoNotOptimize(BigramSimilarity(x, y, n, n, false));
}
BENCHMARK(BM_BigramSimilarity)->Apply(Lengths);

// One iteration looks up all five words, so the reported time is for five lookups, including their
// strlen calls. It takes no length argument.
void BM_LookupNumberForm(benchmark::State& state) {
  const char* words[] = {"21ST", "VINGT ET UN", "XXI", "MAIN", "021"};
  NumberFormInfo info{};
  for (auto _ : state) {
    for (const char* w : words) {
      benchmark::DoNotOptimize(LookupNumberForm(Country::kCAN,
                                                reinterpret_cast<const std::uint8_t*>(w),
                                                static_cast<std::uint32_t>(std::strlen(w)), 0,
                                                info));
    }
  }
}
BENCHMARK(BM_LookupNumberForm);

}  // namespace

// Word lists: reading a text into positions, and both sequence comparisons
// of two lists of n positions that differ in every third word (so that the
// whole texts do not decide and every position is aligned). After the first
// call the comparisons allocate nothing; the reading takes its position
// blocks.
namespace {

// These arguments count words, not units as in Lengths.
void Positions(benchmark::internal::Benchmark* b) {
  for (std::int64_t n : {2, 6, 12, 30, 40}) b->Arg(n);
}

std::string WordList(std::int64_t n, bool variant) {
  static const char* const kWords[] = {"LINDEN", "ALLEE", "OBERE", "BAHNHOF", "STRASSE",
                                       "MARKT",  "PLATZ", "KIRCH", "GASSE",   "BERG"};
  std::string text;
  for (std::int64_t i = 0; i < n; ++i) {
    if (i != 0) text += ' ';
    text += kWords[i % 10];
    // The letter changes after each ten words, so a repeated base word stays distinct: word 0 is
    // LINDENA, word 10 is LINDENB.
    text += static_cast<char>('A' + i / 10);
    // Alters words 1, 4, 7 and so on. Even the shortest list of two differs: ALLEEA becomes
    // ALLEEAE.
    if (variant && i % 3 == 1) text += 'E';
  }
  return text;
}

// Hands back the standardizer's status, which BM_CompareSequences accepts only when it is 0. The
// text is converted on each call, so BM_StandardizeWord times that conversion too.
std::int32_t Read(WordStandardizer& words, const std::string& text) {
  std::uint32_t positions = 0;
  const std::int32_t kinds[8] = {};
  return words.StandardizeWord(UniString::ConstructFromText(text.c_str(), 9), positions,
                               Country::kDEU, GetCountryLanguages(Country::kDEU), true, kinds,
                               false, 0, false, 0);
}

void BM_StandardizeWord(benchmark::State& state) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  const std::string text = WordList(state.range(0), false);
  const std::uint64_t before = allocator.allocations;
  for (auto _ : state) benchmark::DoNotOptimize(Read(words, text));
  ReportAllocations(state, allocator, before);
  // Read once after the loop, from the standardizer that all iterations shared.
  state.counters["positions"] = static_cast<double>(words.PositionCount());
}
BENCHMARK(BM_StandardizeWord)->Apply(Positions);

// The flag selects the comparison, so both variants share the same setup and input. Both branches
// are compiled in either instantiation, so both calls must stay valid.
template <bool kDetailed>
void BM_CompareSequences(benchmark::State& state) {
  CountingAllocator allocator;
  MatchingLibrary library(&allocator, Country::kDEU, 1);
  WordStandardizer a(&allocator), b(&allocator);
  // The lists are read once, outside the timing. A nonzero status ends the run with an error
  // instead of timing unread lists.
  if (Read(a, WordList(state.range(0), false)) != 0 || Read(b, WordList(state.range(0), true)) != 0) {
    state.SkipWithError("reading failed");
    return;
  }
  auto Compare = [&]() {
    return kDetailed ? library.CompareTokenListsFiltered(a, b, 1) : library.CompareTokenLists(a, b, 1);
  };
  Compare();  // makes the matcher and its engine
  // Must follow the warm-up call; otherwise its one-time blocks would be averaged into allocs/op.
  const std::uint64_t before = allocator.allocations;
  std::int32_t score = 0;
  // Keeping the last score lets the report show what the timed comparison answered.
  for (auto _ : state) benchmark::DoNotOptimize(score = Compare());
  ReportAllocations(state, allocator, before);
  state.counters["score"] = score;
}
// Explicit names keep the template arguments out of the report and separate the two variants.
BENCHMARK(BM_CompareSequences<false>)->Name("BM_CompareSequences")->Apply(Positions);
BENCHMARK(BM_CompareSequences<true>)->Name("BM_CompareSequencesDetailed")->Apply(Positions);

}  // namespace
