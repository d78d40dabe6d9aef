// Micro-benchmarks of the charset boundary: construction of strings from
// UTF-8 text (ASCII words, accented Latin, CJK and a long line) and, for
// comparison, from ISO-8859-1; the export of a line back to UTF-8.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "text/UniString.h"

namespace {

using QV::UniString;

const char* const kUtf8Texts[] = {
    "MAIN ST 12",                                                  // short ASCII, inline
    "Stra\xC3\x9F" "e des 17. Juni 135",                           // accented Latin, inline
    "\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82\xE6\x9C\x9D\xE9\x98\xB3",  // CJK, 3 bytes each
    "12 North Main Street, Apartment 7, Springfield, Illinois 62701, \xC3\x89tats-Unis",
};

void Utf8Construct(benchmark::State& state) {
  const char* text = kUtf8Texts[state.range(0)];
  const std::size_t n = std::strlen(text);
  for (auto _ : state) {
    UniString s = UniString::ConstructFromText(text, 4);
    benchmark::DoNotOptimize(s.GetUnits());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(Utf8Construct)->DenseRange(0, 3);

void Utf8ConstructCounted(benchmark::State& state) {
  const char* text = kUtf8Texts[state.range(0)];
  const auto n = static_cast<std::uint32_t>(std::strlen(text));
  for (auto _ : state) {
    UniString s = UniString::ConstructFrom8BitText(text, n, 4, false);
    benchmark::DoNotOptimize(s.GetUnits());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(Utf8ConstructCounted)->DenseRange(0, 3);

void Latin1Construct(benchmark::State& state) {
  const char* text = kUtf8Texts[state.range(0)];
  const std::size_t n = std::strlen(text);
  for (auto _ : state) {
    UniString s = UniString::ConstructFromText(text, 9);
    benchmark::DoNotOptimize(s.GetUnits());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(Latin1Construct)->Arg(0)->Arg(3);

void Utf8Export(benchmark::State& state) {
  const UniString s = UniString::ConstructFromText(kUtf8Texts[3], 4);
  char buffer[256];
  for (auto _ : state) {
    std::uint32_t size = sizeof buffer;
    benchmark::DoNotOptimize(s.EncodeToBuffer(buffer, size, 4));
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(Utf8Export);

}  // namespace
