// Allocation cost of a MemoryRegion (top-pointer bump, pop on free) against
// a HeapManager (C heap with budget accounting), for single blocks and for a
// burst of blocks freed in reverse order or all at once.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/Allocator.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"

namespace {

using QV::ZBRL::Allocator;
using QV::ZBRL::HeapManager;
using QV::ZBRL::MemoryRegion;

constexpr std::uint64_t kCapacity = 64ull << 20;

void AllocateFreeOne(benchmark::State& state, Allocator* allocator) {
  const std::uint64_t size = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) {
    void* p = QV::ZBRL::Allocate(allocator, size);
    benchmark::DoNotOptimize(p);
    allocator->Free(p, size);
  }
}

void BM_RegionAllocateFree(benchmark::State& state) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(kCapacity, "Bench region");
  AllocateFreeOne(state, &region);
}

void BM_HeapManagerAllocateFree(benchmark::State& state) {
  HeapManager heap(kCapacity, "Bench heap");
  AllocateFreeOne(state, &heap);
}

// 256 blocks of the given size, then freed in reverse order.
void AllocateBurst(benchmark::State& state, Allocator* allocator) {
  const std::uint64_t size = static_cast<std::uint64_t>(state.range(0));
  std::vector<void*> blocks(256);
  for (auto _ : state) {
    for (void*& p : blocks) p = QV::ZBRL::Allocate(allocator, size);
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) allocator->Free(*it, size);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(blocks.size()));
}

void BM_RegionBurst(benchmark::State& state) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(kCapacity, "Bench region");
  AllocateBurst(state, &region);
}

void BM_HeapManagerBurst(benchmark::State& state) {
  HeapManager heap(kCapacity, "Bench heap");
  AllocateBurst(state, &heap);
}

// Blocks freed in allocation order: every free but the last marks a block
// below the top; the last one resets the region.
void BM_RegionBurstForwardFree(benchmark::State& state) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(kCapacity, "Bench region");
  const std::uint64_t size = static_cast<std::uint64_t>(state.range(0));
  std::vector<void*> blocks(256);
  for (auto _ : state) {
    for (void*& p : blocks) p = QV::ZBRL::Allocate(&region, size);
    for (void* p : blocks) region.Free(p, size);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(blocks.size()));
}

BENCHMARK(BM_RegionAllocateFree)->Arg(16)->Arg(256)->Arg(4096);
BENCHMARK(BM_HeapManagerAllocateFree)->Arg(16)->Arg(256)->Arg(4096);
BENCHMARK(BM_RegionBurst)->Arg(16)->Arg(256);
BENCHMARK(BM_HeapManagerBurst)->Arg(16)->Arg(256);
BENCHMARK(BM_RegionBurstForwardFree)->Arg(16)->Arg(256);

}  // namespace
