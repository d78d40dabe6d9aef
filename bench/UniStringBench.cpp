// Micro-benchmarks of the hottest UniString paths: construction from 8-bit,
// UTF-8 and UTF-16 text, upper-casing, search and splitting of address words.
// The counter
// "allocs" is the number of heap blocks taken per iteration: 0 for words that
// fit the 48-byte inline buffer.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "CountingAllocator.h"
#include "base/Allocator.h"
#include "text/UniString.h"

namespace {

using QV::UniString;

using QV::bench::CountingAllocator;
using QV::bench::ReportAllocations;

// As 16-bit units the 14 characters take 28 bytes and fit the inline buffer; the 45 characters of
// the long text take 90 and do not.
const char kShortAscii[] = "MAIN STREET 12";
const char kLongAscii[] = "12 NORTH MAIN STREET APARTMENT 7, SPRINGFIELD";
const char16_t kShortUtf16[] = u"\u5317\u4EAC\u5E02\u671D\u9633\u533A";
// 48 units, or 96 bytes, so this text is also too long for the inline buffer.
const char16_t kLongUtf16[] = u"Stra\u00DFe des 17. Juni 135, 10623 Berlin-Tiergarten";

void BM_AssignLatin1(benchmark::State& state, const char* text) {
  CountingAllocator heap;
  const auto n = static_cast<std::uint32_t>(std::strlen(text));
  for (auto _ : state) {
    // The string is made inside the loop, so each iteration pays for construction, assignment and
    // destruction, and no buffer carries over to the next one.
    UniString s(&heap);
    s.AssignLatin1(text, n);
    benchmark::DoNotOptimize(s.GetClassFlags());
  }
  ReportAllocations(state, heap);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}
BENCHMARK_CAPTURE(BM_AssignLatin1, short_ascii, kShortAscii);
BENCHMARK_CAPTURE(BM_AssignLatin1, long_ascii, kLongAscii);

void BM_ConstructFromUtf16(benchmark::State& state, const char16_t* text) {
  CountingAllocator heap;
  // Counts 16-bit units up to the terminating zero, not characters: a surrogate pair would count
  // as two. The byte rate below therefore multiplies by 2.
  std::uint32_t n = 0;
  while (text[n] != 0) ++n;
  for (auto _ : state) {
    UniString s = UniString::ConstructFromUnitsCountedWithAllocator(&heap, text, n);
    benchmark::DoNotOptimize(s.GetClassFlags());
  }
  ReportAllocations(state, heap);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * n * 2);
}
BENCHMARK_CAPTURE(BM_ConstructFromUtf16, short_han, kShortUtf16);
BENCHMARK_CAPTURE(BM_ConstructFromUtf16, long_latin, kLongUtf16);

// Construction from UTF-8 (charset code 4) through the decoder table.
void BM_ConstructFromUtf8(benchmark::State& state, const char* text) {
  CountingAllocator heap;
  // The length is in encoded bytes, so the rate refers to the input: the short Latin text has 9
  // characters but 10 bytes, as its sharp s takes two.
  const auto n = static_cast<std::int64_t>(std::strlen(text));
  for (auto _ : state) {
    UniString s = UniString::ConstructFromTextWithAllocator(&heap, text, QV::kCharsetUtf8);
    benchmark::DoNotOptimize(s.GetClassFlags());
  }
  ReportAllocations(state, heap);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}
BENCHMARK_CAPTURE(BM_ConstructFromUtf8, short_ascii, kShortAscii);
// The literal is split after \x9F because a hex escape takes every hex digit that follows; the
// letter e would otherwise become part of it.
BENCHMARK_CAPTURE(BM_ConstructFromUtf8, short_latin, "Stra\xC3\x9F" "e 17");
BENCHMARK_CAPTURE(BM_ConstructFromUtf8, long_ascii, kLongAscii);

// Upper-casing as the engine calls it: only with CC_LOWER, the Latin-1 fast
// path without CC_NON_LATIN1, the full path otherwise. Each iteration starts
// from the lower-case text (an assignment that keeps the buffer).
void BM_UpperCase(benchmark::State& state, const char16_t* text) {
  CountingAllocator heap;
  std::uint32_t n = 0;
  while (text[n] != 0) ++n;
  const UniString lower = UniString::ConstructFromUnitsCountedWithAllocator(&heap, text, n);
  UniString s(&heap);
  for (auto _ : state) {
    // Restores the lower-case text that the previous iteration overwrote. Without this, later
    // iterations would find nothing left to convert and time only the flag test.
    s.Assign(lower);
    const std::uint32_t flags = s.GetClassFlags();
    if ((flags & QV::CC_LOWER) != 0) {
      if ((flags & QV::CC_NON_LATIN1) != 0) {
        s.ToUpperRange(0, -1);
      } else {
        s.ToUpper();
      }
    }
    benchmark::DoNotOptimize(s.GetUnits());
  }
  ReportAllocations(state, heap);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * n * 2);
}
BENCHMARK_CAPTURE(BM_UpperCase, short_ascii, u"main street 12");
// The sharp s is U+00DF, still within Latin-1, so this text belongs to the fast path despite not
// being ASCII.
BENCHMARK_CAPTURE(BM_UpperCase, long_latin1, u"stra\u00DFe des 17. juni 135, 10623 berlin-tiergarten");
// Cyrillic letters lie above U+00FF, which makes this the case for the full path.
BENCHMARK_CAPTURE(BM_UpperCase, short_cyrillic, u"\u0443\u043B\u0438\u0446\u0430 \u043B\u0435\u043D\u0438\u043D\u0430");

void BM_CopyShortWord(benchmark::State& state) {
  CountingAllocator heap;
  UniString source(&heap);
  // sizeof counts the terminating zero, so 1 is taken off: 15 - 1 = 14 characters.
  source.AssignLatin1(kShortAscii, sizeof kShortAscii - 1);
  for (auto _ : state) {
    UniString copy(source);
    benchmark::DoNotOptimize(copy.GetUnits());
  }
  ReportAllocations(state, heap);
}
BENCHMARK(BM_CopyShortWord);

// The slash does not occur in the text, so this times a search without a match; BM_FindChar is its
// counterpart with a match.
void BM_FindCharQuickReject(benchmark::State& state) {
  UniString s;
  s.AssignLatin1(kLongAscii, sizeof kLongAscii - 1);
  for (auto _ : state) benchmark::DoNotOptimize(s.FindChar(u'/', 0));
}
BENCHMARK(BM_FindCharQuickReject);

void BM_FindChar(benchmark::State& state) {
  UniString s;
  s.AssignLatin1(kLongAscii, sizeof kLongAscii - 1);
  // The comma stands at index 32 of the 45 characters, so a match lies well into the text.
  for (auto _ : state) benchmark::DoNotOptimize(s.FindChar(u',', 0));
}
BENCHMARK(BM_FindChar);

void BM_FindWord(benchmark::State& state) {
  UniString s;
  s.AssignLatin1(kLongAscii, sizeof kLongAscii - 1);
  UniString pattern;
  // The pattern is a prefix of the last word, SPRINGFIELD, and matches at index 34.
  pattern.AssignLatin1("SPRING", 6);
  for (auto _ : state) benchmark::DoNotOptimize(s.Find(pattern, 0));
}
BENCHMARK(BM_FindWord);

void BM_FindWordWithSurrogates(benchmark::State& state) {
  // U+20000 needs a surrogate pair, so units and characters no longer run in step: "Berlin" starts
  // at unit 33 but is the character at index 32.
  const std::u16string text = u"\U00020000" + std::u16string(kLongUtf16);
  UniString s = UniString::ConstructFromUnitsCounted(text.data(),
                                                     static_cast<std::uint32_t>(text.size()));
  UniString pattern = UniString::ConstructFromUnitsCounted(u"Berlin", 6);
  for (auto _ : state) benchmark::DoNotOptimize(s.Find(pattern, 0));
}
BENCHMARK(BM_FindWordWithSurrogates);

void BM_SplitAtString(benchmark::State& state) {
  CountingAllocator heap;
  UniString s(&heap);
  s.AssignLatin1("BERLIN-TIERGARTEN", 17);
  UniString dash(&heap);
  dash.AssignLatin1("-", 1);
  // Both results live outside the loop and are overwritten on each pass, so the benchmark times
  // splitting into existing strings rather than constructing new ones.
  UniString before(&heap);
  UniString after(&heap);
  for (auto _ : state) {
    // The source is not reset between passes, so the benchmark relies on the split leaving it
    // whole: 6 characters, the dash, then 10.
    benchmark::DoNotOptimize(s.SplitAtString(dash, before, after));
  }
  ReportAllocations(state, heap);
}
BENCHMARK(BM_SplitAtString);

void BM_TakeFirstWords(benchmark::State& state) {
  CountingAllocator heap;
  UniString line(&heap);
  line.AssignLatin1(kLongAscii, sizeof kLongAscii - 1);
  for (auto _ : state) {
    // Taking a word shortens the string it is taken from, so each iteration consumes a fresh copy
    // of the line.
    UniString rest(line);
    // Ends once the last word has been removed. The line has seven blank-separated words, so the
    // allocation count covers the copy and all the words taken from it, not a single call.
    while (!rest.IsEmpty()) {
      UniString word = UniString::TakeFirstWord(rest);
      benchmark::DoNotOptimize(word.GetUnits());
    }
  }
  ReportAllocations(state, heap);
}
BENCHMARK(BM_TakeFirstWords);

// Counts over the same line that BM_TakeFirstWords takes apart, but builds no word strings in the
// loop and reports no allocations.
void BM_CountWords(benchmark::State& state) {
  UniString s;
  s.AssignLatin1(kLongAscii, sizeof kLongAscii - 1);
  for (auto _ : state) benchmark::DoNotOptimize(s.CountWords());
}
BENCHMARK(BM_CountWords);

}  // namespace
