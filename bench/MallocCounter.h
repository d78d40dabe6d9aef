// MallocCounter: every malloc, calloc and realloc of a thread counted in
// t_mallocs, for the benchmarks that report heap blocks per call through
// the C interface: the engine's allocators, the standard library's and the
// harness's own all end in malloc. Include it in one source file of a
// benchmark executable only (it defines the C allocation functions).

#ifndef QV_BENCH_MALLOCCOUNTER_H
#define QV_BENCH_MALLOCCOUNTER_H

#include <cstddef>
#include <cstdint>

extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);
namespace {
thread_local std::uint64_t t_mallocs = 0;
}
extern "C" void* malloc(std::size_t size) {
  ++t_mallocs;
  return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
  ++t_mallocs;
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* pointer, std::size_t size) {
  ++t_mallocs;
  return __libc_realloc(pointer, size);
}

#endif  // QV_BENCH_MALLOCCOUNTER_H
