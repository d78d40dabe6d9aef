// Helpers shared by the fuzz targets: the heap a document's allocations come
// from, the bytes of a text written for ISO-8859-1, and an input read as a
// little program of bytes and counted texts.

#ifndef QV_FUZZ_FUZZSUPPORT_H
#define QV_FUZZ_FUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "base/Allocator.h"
#include "base/MemoryRegion.h"
#include "text/UniString.h"

#if defined(__SANITIZE_ADDRESS__)
#define QV_FUZZ_HEAP_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_FUZZ_HEAP_POISONS 1
#endif
#endif
#ifdef QV_FUZZ_HEAP_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace QV::FuzzSupport {

// A fresh region named `name` over the target's one 64 MiB buffer (reused by
// every input), so that a block not given back shows as IsInUse().
inline ZBRL::MemoryRegion FreshHeap(const char* name) {
  constexpr std::uint64_t kHeap = 64u << 20;
  static std::unique_ptr<std::uint64_t[]> buffer(new std::uint64_t[kHeap / 8]);
  return ZBRL::MemoryRegion::ConstructOnBuffer(buffer.get(), kHeap, name);
}

// A C-heap allocator with a byte budget, as ZBRL::HeapManager, that keeps
// the large blocks a processor takes on every construction (its 2 MiB work
// region, its saved match states) for the next input of the process instead
// of giving them back: under AddressSanitizer each of them was mapped fresh
// and paged in for every input, and went through the quarantine. A kept
// block is poisoned until it is handed out again (a use after its free
// still shows), and is handed out as a fresh sanitised block reads (the
// first 4 KiB 0xBE, the rest zero), so an input runs alike whatever ran
// before it.
class RecyclingHeap : public ZBRL::Allocator {
 public:
  RecyclingHeap(std::uint64_t budget, const char* name) : Allocator(budget, name) {}

  void* Allocate(std::uint64_t size) override {
    if (WouldPassBudget(m_used, size, m_budget)) return nullptr;
    void* pointer = size >= kLargeBlock ? TakeKept(size) : nullptr;
    if (pointer == nullptr) pointer = std::malloc(size);
    if (pointer != nullptr) m_used += size;
    return pointer;
  }
  void Free(void* pointer, std::uint64_t size) override {
    if (pointer != nullptr) m_used -= size;
    if (pointer != nullptr && size >= kLargeBlock && Keep(pointer, size)) return;
    std::free(pointer);
  }
  void IncreaseBudget(std::uint64_t bytes) override { m_budget = RaisedBudget(m_budget, bytes); }
  void ReserveBudget(std::uint64_t bytes) override {
    if (WouldPassBudget(m_used, bytes, m_budget)) {
      throw ZBRL::Exception::OutOfMemoryException(GetName(), bytes);
    }
    m_budget -= bytes;
  }
  std::uint64_t GetAvailable() const override { return LeftOfBudget(m_budget, m_used); }
  std::uint64_t GetFreeBytes() const override { return GetAvailable(); }
  std::uint64_t GetUsed() const override { return m_used; }
  bool IsInUse() const override { return m_used != 0; }

 private:
  static constexpr std::uint64_t kLargeBlock = 128u << 10;
  static constexpr std::size_t kMaxKept = 16;
  struct Kept {
    void* pointer;
    std::uint64_t size;
  };
  // Shared by every heap of the process (a target runs one input at a time);
  // never destroyed, so that the blocks stay reachable for the leak check
  // at the process's exit.
  static std::vector<Kept>& KeptBlocks() {
    static std::vector<Kept>* kept = new std::vector<Kept>();
    return *kept;
  }
  static void* TakeKept(std::uint64_t size) {
    std::vector<Kept>& kept = KeptBlocks();
    for (std::size_t i = 0; i < kept.size(); ++i) {
      if (kept[i].size != size) continue;
      void* pointer = kept[i].pointer;
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
      Unpoison(pointer, size);
      const std::uint64_t filled = size < 4096 ? size : 4096;
      std::memset(pointer, 0xBE, filled);
      Zero(static_cast<unsigned char*>(pointer) + filled, size - filled);
      return pointer;
    }
    return nullptr;
  }
  // Zeroes n bytes at p. The whole pages among them are handed back to the
  // system, which gives them again as zero pages when first touched: a
  // processor touches a small part of its work region, and writing zeros
  // over all of it was most of what a kept block cost.
  static void Zero(unsigned char* p, std::uint64_t n) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t end = begin + n;
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = end / page * page;
    if (first >= last || madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0) {
      std::memset(p, 0, n);
      return;
    }
    std::memset(p, 0, first - begin);
    std::memset(reinterpret_cast<void*>(last), 0, end - last);
  }
  static bool Keep(void* pointer, std::uint64_t size) {
    std::vector<Kept>& kept = KeptBlocks();
    if (kept.size() >= kMaxKept) return false;
    kept.push_back({pointer, size});
    Poison(pointer, size);
    return true;
  }
#ifdef QV_FUZZ_HEAP_POISONS
  static void Poison(void* p, std::uint64_t n) { __asan_poison_memory_region(p, n); }
  static void Unpoison(void* p, std::uint64_t n) { __asan_unpoison_memory_region(p, n); }
#else
  static void Poison(void*, std::uint64_t) {}
  static void Unpoison(void*, std::uint64_t) {}
#endif

  std::uint64_t m_used = 0;
};

// The units of a text written for ISO-8859-1, one byte each. A unit above
// U+00FF traps: the writers' ISO-8859-1 filter lets none through.
inline std::string Latin1Bytes(const UniString& text) {
  std::string bytes;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t u = text.GetUnits()[i];
    if (u > 0xFF) __builtin_trap();
    bytes.push_back(static_cast<char>(u));
  }
  return bytes;
}

// The positions a grammar target starts its scans of a text of `length`
// characters from: every one of a short text; of a longer one the first
// and the last 8 and 16 spread between. A scan from every position of a
// long text costs the square of its length and reaches no other code: what
// a scan reaches is decided by the text from its start, which the fuzzer
// moves to the front as readily as anywhere.
inline std::vector<std::int32_t> ScanStarts(std::int32_t length) {
  std::vector<std::int32_t> starts;
  constexpr std::int32_t kEvery = 32;
  constexpr std::int32_t kEdge = 8;
  if (length < kEvery) {
    for (std::int32_t p = 0; p <= length; ++p) starts.push_back(p);
    return starts;
  }
  for (std::int32_t p = 0; p < kEdge; ++p) starts.push_back(p);
  const std::int32_t inner = length + 1 - 2 * kEdge;
  for (std::int32_t k = 0; k < kEvery - 2 * kEdge; ++k) {
    starts.push_back(kEdge + k * inner / (kEvery - 2 * kEdge));
  }
  for (std::int32_t p = length + 1 - kEdge; p <= length; ++p) starts.push_back(p);
  return starts;
}

// Whether a lone surrogate stands in the text (a cut must never make one).
inline bool HasLoneSurrogate(const UniString& s) {
  const char16_t* u = s.GetUnits();
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    if (u[i] >= 0xD800 && u[i] <= 0xDBFF) {
      if (i + 1 < s.GetUnitLength() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
        ++i;
        continue;
      }
      return true;
    }
    if (u[i] >= 0xDC00 && u[i] <= 0xDFFF) return true;
  }
  return false;
}

// The input read from the front: bytes, and texts of a given length (fewer
// at the end); zero once the input is used up.
struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool More() const { return at + 2 <= size; }
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::string Text(std::size_t n) {
    const std::size_t k = at + n <= size ? n : size - at;
    std::string s(reinterpret_cast<const char*>(data + at), k);
    at += k;
    return s;
  }
};

// An ISO-8859-1 byte string as a text.
inline UniString Latin1(ZBRL::Allocator* allocator, const std::string& s) {
  UniString u(allocator);
  u.AssignLatin1(s.data(), static_cast<std::uint32_t>(s.size()));
  return u;
}

}  // namespace QV::FuzzSupport

#endif  // QV_FUZZ_FUZZSUPPORT_H
