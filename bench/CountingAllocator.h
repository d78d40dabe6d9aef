// CountingAllocator: malloc with a count of the blocks handed out, for the
// micro-benchmarks that report how many heap blocks an operation takes.

#ifndef QV_BENCH_COUNTINGALLOCATOR_H
#define QV_BENCH_COUNTINGALLOCATOR_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "base/Allocator.h"

namespace QV::bench {

class CountingAllocator : public QV::ZBRL::Allocator {
 public:
  CountingAllocator() : Allocator(UINT64_MAX, "Bench heap") {}
  void* Allocate(std::uint64_t size) override {
    ++count;
    return std::malloc(size);
  }
  void Free(void* pointer, std::uint64_t) override { std::free(pointer); }
  bool IsInUse() const override { return false; }
  std::int64_t count = 0;
};

// Reports the blocks per iteration as the counter "allocs".
inline void ReportAllocations(benchmark::State& state, const CountingAllocator& heap) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(heap.count), benchmark::Counter::kAvgIterations);
}

// The same for the blocks handed out since the count stood at `before`.
inline void ReportAllocations(benchmark::State& state, const CountingAllocator& heap,
                              std::int64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(heap.count - before),
                                                benchmark::Counter::kAvgIterations);
}

}  // namespace QV::bench

#endif  // QV_BENCH_COUNTINGALLOCATOR_H
