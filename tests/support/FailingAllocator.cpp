// The replaced allocation functions of FailingAllocator.h. Blocks come from
// the C library's malloc (__real_malloc: this file is linked with the
// wrapping too) (the sanitizer's, in the sanitize build), so that
// the sanitizer still sees every block, its size and every leak.

#include "support/FailingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* pointer, std::size_t size);
}

namespace QV::Testing {
namespace {

std::atomic<bool> g_counting{false};
std::atomic<bool> g_failFromNth{false};
std::atomic<std::uint64_t> g_failAt{0};  // 0: fail none
std::atomic<std::uint64_t> g_seen{0};
std::atomic<bool> g_failed{false};

// Whether the request now made is to fail.
bool RefuseThisOne() {
  if (!g_counting.load(std::memory_order_relaxed)) return false;
  const std::uint64_t n = g_seen.fetch_add(1, std::memory_order_relaxed) + 1;
  const std::uint64_t at = g_failAt.load(std::memory_order_relaxed);
  if (at == 0) return false;
  const bool refuse = g_failFromNth.load(std::memory_order_relaxed) ? n >= at : n == at;
  if (refuse) g_failed.store(true, std::memory_order_relaxed);
  return refuse;
}

void* New(std::size_t size) {
  if (RefuseThisOne()) throw std::bad_alloc();
  void* p = __real_malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* NewNoThrow(std::size_t size) noexcept {
  if (RefuseThisOne()) return nullptr;
  return __real_malloc(size == 0 ? 1 : size);
}

void* NewAligned(std::size_t size, std::size_t alignment) {
  if (RefuseThisOne()) throw std::bad_alloc();
  void* p = nullptr;
  if (posix_memalign(&p, alignment < sizeof(void*) ? sizeof(void*) : alignment,
                     size == 0 ? 1 : size) != 0) {
    throw std::bad_alloc();
  }
  return p;
}

}  // namespace

void FailingAllocator::Arm(std::uint64_t n, FailureMode mode) {
  g_counting.store(false);
  g_seen.store(0);
  g_failed.store(false);
  g_failFromNth.store(mode == FailureMode::kFromNth);
  g_failAt.store(n);
  g_counting.store(true);
}

void FailingAllocator::Count() { Arm(0, FailureMode::kOnlyNth); }

std::uint64_t FailingAllocator::Disarm() {
  g_counting.store(false);
  g_failAt.store(0);
  return g_seen.load();
}

bool FailingAllocator::Failed() { return g_failed.load(); }

}  // namespace QV::Testing

using QV::Testing::New;
using QV::Testing::NewAligned;
using QV::Testing::NewNoThrow;

// The wrapped C calls of the objects linked into the binary; the test's own
// and the C++ library's malloc calls reach the C library directly.
extern "C" {
void* __wrap_malloc(std::size_t size) {
  return QV::Testing::RefuseThisOne() ? nullptr : __real_malloc(size);
}
void* __wrap_calloc(std::size_t count, std::size_t size) {
  return QV::Testing::RefuseThisOne() ? nullptr : __real_calloc(count, size);
}
void* __wrap_realloc(void* pointer, std::size_t size) {
  return QV::Testing::RefuseThisOne() ? nullptr : __real_realloc(pointer, size);
}
}

void* operator new(std::size_t size) { return New(size); }
void* operator new[](std::size_t size) { return New(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return NewNoThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return NewNoThrow(size); }
void* operator new(std::size_t size, std::align_val_t a) {
  return NewAligned(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return NewAligned(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
