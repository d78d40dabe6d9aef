// Micro-benchmarks of the byte-key hash functions over typical key sizes:
// short words (3, 8), a street name (20), the 28-byte prefix limit, and long
// keys (64, 256).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/Hash.h"

namespace {

using namespace QV::ZBRL;

// Measures the throughput of seven hash functions on keys of six lengths. Each benchmark wraps one
// function in a lambda that adapts the argument types and returns one value, and Run calls it
// repeatedly on the same key. Key fills its bytes without randomness, so all functions see equal
// input: steps of 7 modulo 26 give A, H, O, V, C and pass through all 26 letters before repeating.
std::vector<uint8_t> Key(int64_t n) {
  std::vector<uint8_t> key(static_cast<size_t>(n));
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>('A' + (i * 7) % 26);
  return key;
}

void KeySizes(benchmark::internal::Benchmark* b) {
  for (int64_t n : {3, 8, 20, 28, 64, 256}) b->Arg(n);
}

// Taking the lambda by its own type lets the compiler inline the call, so no call through a
// pointer need be added to the time. The key is built before the loop and is not timed.
template <typename Hash>
void Run(benchmark::State& state, Hash hash) {
  const std::vector<uint8_t> key = Key(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(hash(key.data(), key.size()));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_PearsonHash16(benchmark::State& state) {
  Run(state, [](const uint8_t* k, size_t n) { return PearsonHash16(k, n); });
}
void BM_PearsonHash32(benchmark::State& state) {
  Run(state, [](const uint8_t* k, size_t n) { return PearsonHash32(k, static_cast<uint32_t>(n)); });
}
void BM_PearsonHash32Full(benchmark::State& state) {
  Run(state,
      [](const uint8_t* k, size_t n) { return PearsonHash32Full(k, static_cast<uint32_t>(n)); });
}
void BM_JenkinsLookup2Hash(benchmark::State& state) {
  Run(state,
      [](const uint8_t* k, size_t n) { return JenkinsLookup2Hash(k, n, 0x9E3779B9u, true); });
}
void BM_BlockHash256(benchmark::State& state) {
  Run(state, [](const uint8_t* k, size_t n) {
    // The hash gets this array to write to, so it is filled afresh for each call and every round
    // starts from the same words.
    uint32_t words[8] = {0x9E3779B9u, 0x9E3779B9u, 0x9E3779B9u, 0x9E3779B9u,
                         0x9E3779B9u, 0x9E3779B9u, 0x9E3779B9u, 0x9E3779B9u};
    BlockHash256(k, n, words);
    return words[0] ^ words[1];
  });
}
void BM_ShiftXorHash(benchmark::State& state) {
  Run(state, [](const uint8_t* k, size_t n) { return ShiftXorHash(k, static_cast<uint32_t>(n)); });
}
void BM_Murmur3Hash128(benchmark::State& state) {
  Run(state, [](const uint8_t* k, size_t n) {
    uint64_t h1 = 0, h2 = 0;
    Murmur3Hash128(k, static_cast<int32_t>(n), &h1, &h2);
    return h1 ^ h2;
  });
}

BENCHMARK(BM_PearsonHash16)->Apply(KeySizes);
BENCHMARK(BM_PearsonHash32)->Apply(KeySizes);
BENCHMARK(BM_PearsonHash32Full)->Apply(KeySizes);
BENCHMARK(BM_JenkinsLookup2Hash)->Apply(KeySizes);
BENCHMARK(BM_BlockHash256)->Apply(KeySizes);
BENCHMARK(BM_ShiftXorHash)->Apply(KeySizes);
BENCHMARK(BM_Murmur3Hash128)->Apply(KeySizes);

}  // namespace
