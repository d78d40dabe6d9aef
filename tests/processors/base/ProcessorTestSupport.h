// Helpers of the processor tests: an allocator that counts its blocks (every
// block must come back with its size) and can refuse from a chosen
// allocation on, and literal conversions.

#ifndef QV_TESTS_PROCESSORS_PROCESSORTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_PROCESSORTESTSUPPORT_H

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV::ProcessorTesting {

class TestAllocator : public ZBRL::Allocator {
 public:
  TestAllocator() : Allocator(~std::uint64_t{0}, "Processor test") {}

  void* Allocate(std::uint64_t size) override {
    if (failFrom != 0 && allocations + 1 >= failFrom) return nullptr;
    ++allocations;
    liveBytes += static_cast<std::int64_t>(size);
    return std::malloc(size == 0 ? 1 : size);
  }
  void Free(void* pointer, std::uint64_t size) override {
    ++frees;
    liveBytes -= static_cast<std::int64_t>(size);
    std::free(pointer);
  }
  bool IsInUse() const override { return allocations != frees; }

  // Refuses the n-th allocation from now on (and every later one).
  void FailAfter(std::uint64_t n) { failFrom = allocations + n; }
  void StopFailing() { failFrom = 0; }

  std::uint64_t allocations = 0;
  std::uint64_t frees = 0;
  std::int64_t liveBytes = 0;
  std::uint64_t failFrom = 0;
};

// A string from an ASCII or Latin-1 literal.
inline UniString Text(ZBRL::Allocator* allocator, const char* text) {
  UniString s(allocator);
  s.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return s;
}
inline UniString Text(const char* text) { return Text(nullptr, text); }

// The units of a string as a UTF-8-free narrow copy (units above 0xFF as '?').
inline std::string Narrow(const UniString& s) {
  std::string out;
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    const char16_t u = s.GetUnits()[i];
    out.push_back(u <= 0xFF ? static_cast<char>(u) : '?');
  }
  return out;
}

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_PROCESSORTESTSUPPORT_H
