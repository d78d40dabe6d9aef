// Micro-benchmarks of the code-page codecs: construction of strings from an
// address line in a double-byte charset (binary searches per character) and
// in an 8-bit code page, and the export of the line back to its charset.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "text/UniString.h"

namespace {

using QV::UniString;

struct Line {
  const char* bytes;
  QV::CharsetCode code;
};

// The same kind of line in each charset: street, number, city.
const Line kLines[] = {
    {"\xB1\xB1\xBE\xA9\xCA\xD0\xB3\xAF\xD1\xF4\xC7\xF8\xBD\xA8\xB9\xFA\xC2\xB7 88", 36},  // GBK
    {"\x93\x8C\x8B\x9E\x93\x73\x90\x56\x8F\x68\x8B\xE6\x90\xBC\x90\x56\x8F\x68 2-8-1", 35},
    {"\xA5\x78\xA5\x5F\xA5\xAB\xA4\xA4\xA5\xBF\xA4\x40\xB8\xF4 100", 34},  // Big5
    {"\xBC\xAD\xBF\xEF\xC6\xAF\xBA\xB0\xBD\xC3 \xC1\xDF\xB1\xB8 \xBC\xBC\xC1\xBE\xB4\xEB\xB7\xCE 110", 37},
    {"Stra\xDF" "e des 17. Juni 135, 10623 Berlin", 28},  // Windows-1252
    {"\xD3\xEB. \xD2\xE2\xE5\xF0\xF1\xEA\xE0\xFF 13, \xCC\xEE\xF1\xEA\xE2\xE0", 27},  // 1251
};

void CodePageConstruct(benchmark::State& state) {
  const Line& line = kLines[state.range(0)];
  const auto n = static_cast<std::uint32_t>(std::strlen(line.bytes));
  for (auto _ : state) {
    UniString s = UniString::ConstructFrom8BitText(line.bytes, n, line.code, false);
    benchmark::DoNotOptimize(s.GetUnits());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(CodePageConstruct)->DenseRange(0, 5);

void CodePageExport(benchmark::State& state) {
  const Line& line = kLines[state.range(0)];
  const auto n = static_cast<std::uint32_t>(std::strlen(line.bytes));
  const UniString s = UniString::ConstructFrom8BitText(line.bytes, n, line.code, false);
  char buffer[256];
  for (auto _ : state) {
    std::uint32_t size = sizeof buffer;
    benchmark::DoNotOptimize(s.EncodeToBuffer(buffer, size, line.code));
    benchmark::DoNotOptimize(buffer);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(CodePageExport)->DenseRange(0, 5);

}  // namespace
